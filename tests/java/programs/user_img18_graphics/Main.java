import java.awt.Color;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.Rectangle;
import java.awt.image.BufferedImage;

/**
 * Drawing on a BufferedImage: rectangles and lines under clips and translations, copies of areas,
 * images drawn in place, scaled up and down by nearest neighbour and mirrored.
 */
public class Main {
    static final Color[] PALETTE = {Color.black, Color.red, Color.green, Color.blue, Color.yellow, Color.cyan,
                                    Color.magenta, Color.white, Color.orange, Color.pink, Color.gray};

    static void show(String label, BufferedImage img) {
        System.out.println(label + " " + img.getWidth() + "x" + img.getHeight());
        for (int y = 0; y < img.getHeight(); y++) {
            StringBuilder sb = new StringBuilder();
            for (int x = 0; x < img.getWidth(); x++) {
                int rgb = img.getRGB(x, y) | 0xff000000;
                char c = '?';
                for (int i = 0; i < PALETTE.length; i++) {
                    if (PALETTE[i].getRGB() == rgb) {
                        c = ".RGBYCMWOPA".charAt(i);
                    }
                }
                sb.append(c);
            }
            System.out.println("  " + sb);
        }
    }

    public static void main(String[] args) {
        shapes();
        lines();
        images();
        modes();
    }

    static void shapes() {
        BufferedImage img = new BufferedImage(16, 10, BufferedImage.TYPE_INT_RGB);
        Graphics2D g = img.createGraphics();
        System.out.println("defaults " + g.getColor() + " " + g.getBackground() + " " + g.getClipBounds());
        g.setColor(Color.red);
        g.fillRect(-3, -2, 6, 5);
        g.setColor(Color.green);
        g.drawRect(4, 1, 5, 3);
        g.fill(new Rectangle(12, 6, 10, 10));
        g.translate(2, 5);
        g.setColor(Color.blue);
        g.fillRect(0, 0, 3, 2);
        g.clipRect(1, 1, 8, 3);
        System.out.println("clip " + g.getClipBounds() + " " + g.getClip());
        g.setColor(Color.yellow);
        g.fillRect(0, 0, 20, 20);
        g.setBackground(Color.cyan);
        g.clearRect(5, 0, 2, 10);
        g.setColor(null);
        System.out.println("color after null " + g.getColor());
        Graphics sub = g.create();
        sub.setColor(Color.magenta);
        sub.fillRect(8, 1, 4, 4);
        sub.dispose();
        g.setClip(null);
        g.fillRect(-2, -5, 1, 1);
        g.fillRect(3, 3, 0, 5);
        g.fillRect(3, 3, -2, 5);
        g.dispose();
        show("shapes", img);
    }

    static void lines() {
        BufferedImage img = new BufferedImage(20, 12, BufferedImage.TYPE_3BYTE_BGR);
        Graphics g = img.getGraphics();
        int[][] lines = {{0, 0, 19, 11}, {19, 0, 0, 11}, {2, 5, 17, 7}, {5, 1, 8, 11}, {3, 3, 3, 3}, {10, 2, 1, 9},
                         {18, 1, 1, 3}, {8, 11, 5, 1}, {17, 7, 2, 5}, {15, 0, 11, 0}, {0, 3, 0, 8},
                         {-5, -5, 25, 10}};
        for (int i = 0; i < lines.length; i++) {
            int[] l = lines[i];
            g.setColor(PALETTE[1 + i % (PALETTE.length - 1)]);
            g.drawLine(l[0], l[1], l[2], l[3]);
        }
        g.setColor(Color.white);
        g.drawPolyline(new int[] {12, 16, 19}, new int[] {10, 8, 11}, 3);
        show("lines", img);
    }

    static BufferedImage checker(int type) {
        BufferedImage src = new BufferedImage(4, 3, type);
        for (int y = 0; y < 3; y++) {
            for (int x = 0; x < 4; x++) {
                src.setRGB(x, y, PALETTE[1 + (x + 4 * y) % (PALETTE.length - 1)].getRGB());
            }
        }
        return src;
    }

    static void images() {
        BufferedImage src = checker(BufferedImage.TYPE_INT_ARGB);
        int[][] cases = {{0, 0, 4, 3}, {1, 1, 8, 6}, {0, 0, 3, 2}, {2, 0, 11, 7}, {0, 0, 2, 3}, {-2, -1, 7, 5}, {3, 2, 9, 4}};
        for (int[] c : cases) {
            BufferedImage dst = new BufferedImage(12, 8, BufferedImage.TYPE_INT_RGB);
            Graphics2D g = dst.createGraphics();
            System.out.println("drawn " + g.drawImage(src, c[0], c[1], c[2], c[3], null));
            show("scaled " + java.util.Arrays.toString(c), dst);
        }
        BufferedImage dst = new BufferedImage(12, 8, BufferedImage.TYPE_INT_BGR);
        Graphics2D g = dst.createGraphics();
        g.drawImage(checker(BufferedImage.TYPE_3BYTE_BGR), 1, 1, null);
        g.drawImage(src, 11, 0, 5, 6, 0, 0, 4, 3, null);
        g.drawImage(src, 0, 7, 4, 5, 1, 1, 3, 3, null);
        show("mirrored", dst);
        BufferedImage scaledDown = new BufferedImage(3, 2, BufferedImage.TYPE_INT_RGB);
        BufferedImage big = new BufferedImage(13, 9, BufferedImage.TYPE_INT_RGB);
        for (int y = 0; y < 9; y++) {
            for (int x = 0; x < 13; x++) {
                big.setRGB(x, y, PALETTE[(x / 2 + y) % PALETTE.length].getRGB());
            }
        }
        scaledDown.createGraphics().drawImage(big, 0, 0, 3, 2, null);
        show("down", scaledDown);
    }

    static void modes() {
        BufferedImage img = new BufferedImage(8, 3, BufferedImage.TYPE_INT_RGB);
        Graphics2D g = img.createGraphics();
        g.setColor(Color.red);
        g.fillRect(0, 0, 8, 3);
        g.setColor(Color.green);
        g.fillRect(2, 0, 3, 2);
        g.drawLine(0, 2, 7, 2);
        g.setPaintMode();
        g.setColor(Color.blue);
        g.fillRect(6, 0, 1, 1);
        g.copyArea(0, 0, 3, 1, 4, 1);
        g.copyArea(6, 0, 4, 4, -6, 0);
        show("modes", img);
    }
}
