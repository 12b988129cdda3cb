import java.sql.Date;
import java.sql.Time;
import java.sql.Timestamp;

/**
 * The numbers of Date, Time and Timestamp texts are read as Integer.parseInt reads them: a sign is
 * taken, other characters fail with parseInt's NumberFormatException and its message for the
 * whole part ('For input string: "0a"').
 */
public class Main {
    interface Parse {
        Object parse(String s);
    }

    static void table(String what, Parse p, String... inputs) {
        for (String s : inputs) {
            String result;
            try {
                result = String.valueOf(p.parse(s));
            } catch (RuntimeException e) {
                result = e.toString();
            }
            System.out.println(what + "(\"" + s + "\") -> " + result);
        }
    }

    public static void main(String[] args) {
        table("Date", new Parse() {
            public Object parse(String s) {
                return Date.valueOf(s);
            }
        }, "2000-0a-01", "+999-01-01", "2000-+1-01", "2000-01-+1", "200x-01-01", " 2000-01-01", "2000-01-01 ");
        table("Timestamp", new Parse() {
            public Object parse(String s) {
                return Timestamp.valueOf(s);
            }
        }, "2000-0a-01 00:00:00", "+999-01-01 00:00:00", "2000-01-01 +1:00:00", "2000-01-01 -1:00:00",
                "2000-01-01 00:00:00.1x", "2000-01-01  00:00:00", "2000-01-01 00:00:00.+1", "2000-01-01 00::00",
                "2000-01-01 00:0b:00", "2000-01-01 00:00:0c.5");
        table("Time", new Parse() {
            public Object parse(String s) {
                return Time.valueOf(s);
            }
        }, "+1:00:00", "-1:00:00", "1a:00:00", " 1:00:00", "00:00:60x");
    }
}
