import java.io.PrintWriter;
import java.io.StringWriter;

// String.format, PrintStream.printf and PrintWriter.format share one formatter: one line per case.
public class Main {
    public static void main(String[] args) {
        System.out.println("string: " + String.format("%d|%5s|%-4s|%x|%08.3f|%c|%b|%%", 42, "ab", "c", 255, 3.14159, 'z', null));
        System.out.printf("printf: %s=%d, %.2f%n", "n", -7, 2.0 / 3);
        StringWriter sw = new StringWriter();
        PrintWriter pw = new PrintWriter(sw);
        pw.format("writer: [%3d] [%-3d] [%+d]", 5, 5, 5).flush();
        System.out.println(sw);
        try {
            String.format("%d", "text");
        } catch (java.util.IllegalFormatException e) {
            System.out.println("mismatch: " + e.getClass().getName());
        }
    }
}
