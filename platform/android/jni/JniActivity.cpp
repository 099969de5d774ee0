#include "android/jni/JniActivity.h"

#include "engine/core/Log.h"

namespace {

constexpr char StringSignature[] = "Ljava/lang/String;";

/// Releases the local references made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env(env) { env->PushLocalFrame(Capacity); }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() { env->PopLocalFrame(nullptr); }

private:
    static constexpr int Capacity = 32;
    JNIEnv* env;
};

/// An exception must not stay pending while the game goes on.
bool threw(JNIEnv* env, const std::string& method) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    engine::logWarning("the activity's {} threw an exception", method);
    return true;
}

} // namespace

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const LocalFrame frame{env};
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (threw(env, "text"))
        return {};
    std::string utf8(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

jstring toJava(JNIEnv* env, const std::string& utf8) {
    const auto length = static_cast<jsize>(utf8.size());
    const jbyteArray bytes = env->NewByteArray(length);
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));
    const jclass string = env->FindClass("java/lang/String");
    const jmethodID constructor = env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env->NewObject(string, constructor, bytes, env->NewStringUTF("UTF-8")));
}

JniActivity::JniActivity(JNIEnv* environment, jclass activityClass)
    : env(environment), type(static_cast<jclass>(env->NewGlobalRef(activityClass))) {}

JniActivity::~JniActivity() {
    env->DeleteGlobalRef(type);
}

jmethodID JniActivity::findMethod(const std::string& name, const std::string& signature) const {
    const jmethodID method = env->GetStaticMethodID(type, name.c_str(), signature.c_str());
    env->ExceptionClear(); // a missing method is no error
    return method;
}

std::string JniActivity::getText(const std::string& name) {
    const LocalFrame frame{env};
    const jmethodID method = findMethod(name, std::string{"()"} + StringSignature);
    if (!method)
        return {};
    const auto text = static_cast<jstring>(env->CallStaticObjectMethod(type, method));
    return threw(env, name) ? "" : toUtf8(env, text);
}

void JniActivity::call(const std::string& name, const std::vector<std::string>& arguments) {
    const LocalFrame frame{env};
    std::string signature = "(";
    std::vector<jvalue> values;
    for (const std::string& argument : arguments) {
        signature += StringSignature;
        values.push_back({.l = toJava(env, argument)});
    }
    if (const jmethodID method = findMethod(name, signature + ")V")) {
        env->CallStaticVoidMethodA(type, method, values.data());
        threw(env, name);
    }
}
