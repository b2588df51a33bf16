import com.brevtosk.ventrix.jni.AndroidJNI;
import org.ventrix.lib.VentrixEngine;

/** Runs the game for a moment, and prints what it sees. Arguments: the assets' folder and the data folder. */
public class Host {
    public static void main(String[] folders) throws Exception {
        try {
            VentrixEngine.step();
        } catch (IllegalStateException error) {
            System.out.println("refused: " + error.getMessage());
        }

        VentrixEngine.start(folders[0], folders[1], "en", "id-\u0416-\uD83D\uDE00");
        Play.run(1);
        System.out.println("filled rows: " + Play.filledRows(folders[1]));

        AndroidJNI natives = new AndroidJNI();
        Thread other = new Thread(() -> natives.ScaleMyView("89"));
        other.start();
        other.join();
        natives.AdColonyVideoShown();
        natives.isAdColonyAdAvailable();
        natives.saveShareCallback();
        Play.run(9);
        System.out.println("filled rows: " + Play.filledRows(folders[1]));

        // The title screen: its share button, its language button and French, and then the back key.
        Play.run(300);
        tap(66, 56);
        Play.run(200);
        tap(418, 56);
        tap(380, 694);
        Play.run(300);
        VentrixEngine.back();
        Play.run(1);
        VentrixEngine.stop();
    }

    /** Taps where a point of the scene lies after the squeeze to 90 per cent. */
    private static void tap(float x, float y) {
        Play.tap(x, 1024 - (1024 - y) * 0.9f);
    }
}
