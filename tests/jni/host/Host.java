import com.brevtosk.ventrix.jni.AndroidJNI;
import java.awt.image.BufferedImage;
import java.io.File;
import javax.imageio.ImageIO;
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
        run(1);
        System.out.println("filled rows: " + filledRows(folders[1]));

        AndroidJNI natives = new AndroidJNI();
        Thread other = new Thread(() -> natives.ScaleMyView("89"));
        other.start();
        other.join();
        natives.AdColonyVideoShown();
        natives.isAdColonyAdAvailable();
        natives.saveShareCallback();
        run(9);
        System.out.println("filled rows: " + filledRows(folders[1]));

        // The title screen: its share button, its language button and French, and then the back key.
        run(300);
        tap(66, 56);
        run(200);
        tap(418, 56);
        tap(380, 694);
        run(300);
        VentrixEngine.back();
        run(1);
        VentrixEngine.stop();
    }

    /** Taps where a point of the scene lies after the squeeze to 90 per cent. */
    private static void tap(float x, float y) {
        float squeezed = 1024 - (1024 - y) * 0.9f;
        VentrixEngine.press(x, squeezed);
        run(1);
        VentrixEngine.release(x, squeezed);
        run(1);
    }

    private static void run(int steps) {
        for (int step = 0; step < steps; ++step) {
            VentrixEngine.step();
        }
    }

    /** How far down from the top the picture reaches. */
    private static int filledRows(String folder) throws Exception {
        File file = new File(folder, "screen.png");
        VentrixEngine.saveScreenshot(file.getPath());
        BufferedImage screen = ImageIO.read(file);
        int rows = screen.getHeight();
        while (rows > 0 && (screen.getRGB(screen.getWidth() / 2, rows - 1) & 0xFFFFFF) == 0) {
            --rows;
        }
        return rows;
    }
}
