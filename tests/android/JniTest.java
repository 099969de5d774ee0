package org.vastmach;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** Loads the game's library and makes calls in both directions. Arguments: the library, the resource folders. */
public class JniTest {
    public static void main(String[] arguments) throws Exception {
        Path data = Files.createTempDirectory("vastmach-");
        Path settings = Files.writeString(data.resolve("settings.json"), "{\"tongyiyinsibaohu\": \"AGREE_SELECTED\"}");
        System.load(arguments[0]);
        GameActivity activity = new GameActivity();

        check(GameLoop.launch(GameActivity.class, arguments[1], data.toString()), "the game starts");
        play(1.5);
        check(GameActivity.calls.containsAll(List.of("getVerName", "StaticLoadSDK")), "the game calls the activity");
        check(!activity.nativeIsSDKInit() && !activity.nativeIsGameExit() && !activity.nativeIsFunctionSupported(1),
              "the questions are answered");

        activity.nativePztYap("订单🐉");
        check(Files.readString(settings).contains("\"订单🐉\""), "a text arrives as true UTF-8");

        for (Runnable call : List.<Runnable>of(
                 activity::nativeYap, activity::nativePay, activity::nativeAntiAddictionLogout,
                 () -> activity.nativeVerifyRealName(null), () -> activity.nativeVrmLogin("uid", "session", "name", ""),
                 () -> activity.nativePztCheck("token", "user"), activity::nativePztLogout, activity::nativeExit)) {
            call.run();
            play(0.1);
        }

        GameActivity.calls.clear();
        activity.nativeRelogin();
        check(GameActivity.calls.contains("getVerName"), "the title screen is built again");

        GameLoop.shutDown();
        Files.delete(settings);
        Files.delete(data);
    }

    static void play(double seconds) {
        for (int step = 0; step < seconds * 100; ++step)
            GameLoop.step();
    }

    static void check(boolean holds, String what) {
        if (!holds)
            throw new AssertionError("expected that " + what);
    }
}

/** Has a method that answers, one that throws, and lacks the rest. */
class GameActivity {
    static final List<String> calls = new ArrayList<>();

    static String getVerName() {
        calls.add("getVerName");
        return "1.2.3";
    }

    static void StaticLoadSDK() {
        calls.add("StaticLoadSDK");
        throw new IllegalStateException("there is no SDK here");
    }

    native void nativeExit();
    native boolean nativeIsFunctionSupported(int function);
    native boolean nativeIsGameExit();
    native boolean nativeIsSDKInit();
    native void nativePay();
    native void nativeAntiAddictionLogout();
    native void nativeVrmLogin(String uid, String sessionId, String loginName, String password);
    native void nativeYap();
    native void nativeRelogin();
    native void nativePztCheck(String token, String userId);
    native void nativePztLogout();
    native void nativePztYap(String orderId);
    native void nativeVerifyRealName(String result);
}

class GameLoop {
    static native boolean launch(Class<?> activity, String resourceFolders, String dataFolder);
    static native void step();
    static native void shutDown();
}
