// The native methods of org.vastmach.GameActivity and org.vastmach.GameLoop, exported under the JNI naming rule.

#include "android/jni/JniActivity.h"
#include "app/Engine.h"
#include "app/GameApplication.h"

#define ACTIVITY_METHOD(result, name) extern "C" JNIEXPORT result JNICALL Java_org_vastmach_GameActivity_##name
#define LOOP_METHOD(result, name) extern "C" JNIEXPORT result JNICALL Java_org_vastmach_GameLoop_##name

ACTIVITY_METHOD(void, nativeExit)(JNIEnv*, jobject) {
    nativeExit();
}

ACTIVITY_METHOD(jboolean, nativeIsFunctionSupported)(JNIEnv*, jobject, jint) {
    return nativeIsFunctionSupported();
}

ACTIVITY_METHOD(jboolean, nativeIsGameExit)(JNIEnv*, jobject) {
    return nativeIsGameExit();
}

ACTIVITY_METHOD(jboolean, nativeIsSDKInit)(JNIEnv*, jobject) {
    return nativeIsSDKInit();
}

ACTIVITY_METHOD(void, nativePay)(JNIEnv*, jobject) {
    nativePay();
}

ACTIVITY_METHOD(void, nativeAntiAddictionLogout)(JNIEnv*, jobject) {
    nativeAntiAddictionLogout();
}

ACTIVITY_METHOD(void, nativeVrmLogin)
(JNIEnv* env, jobject, jstring uid, jstring session, jstring name, jstring password) {
    nativeVrmLogin(toUtf8(env, uid), toUtf8(env, session), toUtf8(env, name), toUtf8(env, password));
}

ACTIVITY_METHOD(void, nativeYap)(JNIEnv*, jobject) {
    nativeYap();
}

ACTIVITY_METHOD(void, nativeRelogin)(JNIEnv*, jobject) {
    nativeRelogin();
}

ACTIVITY_METHOD(void, nativePztCheck)(JNIEnv* env, jobject, jstring token, jstring userId) {
    nativePztCheck(toUtf8(env, token), toUtf8(env, userId));
}

ACTIVITY_METHOD(void, nativePztLogout)(JNIEnv*, jobject) {
    nativePztLogout();
}

ACTIVITY_METHOD(void, nativePztYap)(JNIEnv* env, jobject, jstring orderId) {
    nativePztYap(toUtf8(env, orderId));
}

ACTIVITY_METHOD(void, nativeVerifyRealName)(JNIEnv* env, jobject, jstring result) {
    nativeVerifyRealName(toUtf8(env, result));
}

// The engine's side: a Java host starts the game and moves it on, all from one thread.

LOOP_METHOD(jboolean, launch)(JNIEnv* env, jclass, jclass activity, jstring resourceFolders, jstring dataFolder) {
    Activity::install(std::make_unique<JniActivity>(env, activity));
    for (const std::string& folder : split(toUtf8(env, resourceFolders), ":"))
        files().addRoot(folder);
    files().setWritablePath(toUtf8(env, dataFolder));
    return singleton<GameApplication>().applicationDidFinishLaunching();
}

LOOP_METHOD(void, step)(JNIEnv*, jclass) {
    director().step();
}

LOOP_METHOD(void, shutDown)(JNIEnv*, jclass) {
    shutDown();
}
