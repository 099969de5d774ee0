#pragma once

#include "android/Activity.h"

#include <jni.h>

/// The activity as a Java class, reached through JNI. Used on the thread that made it.
class JniActivity : public Activity {
public:
    JniActivity(JNIEnv* environment, jclass activityClass);
    JniActivity(const JniActivity&) = delete;
    ~JniActivity() override;

    std::string getText(const std::string& method) override;
    void call(const std::string& method, const std::vector<std::string>& arguments = {}) override;

private:
    jmethodID findMethod(const std::string& name, const std::string& signature) const;

    JNIEnv* env;
    jclass type;
};

/// True UTF-8, which JNI's own conversions do not give for characters beyond the basic plane. Null is the empty text.
std::string toUtf8(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, const std::string& utf8);
