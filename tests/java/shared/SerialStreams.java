import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamClass;
import java.util.Arrays;
import java.util.List;
import java.util.function.Predicate;

/**
 * Object streams of a table of cases checked against the streams the reference runtime wrote of
 * them: the round trip through a byte array, the hex form the reference streams are kept in, the
 * class descriptors of an object's classes, and the loop that writes each case, compares its bytes
 * and shows the copies read back. Programs that check stream forms compile with this file.
 */
final class SerialStreams {
    private SerialStreams() {
    }

    /** Shows a copy read back, after using it where it has state to use. */
    interface Use {
        String of(Object copy) throws Exception;
    }

    static byte[] write(Object o) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return bytes.toByteArray();
    }

    static Object read(byte[] b) throws IOException, ClassNotFoundException {
        return new ObjectInputStream(new ByteArrayInputStream(b)).readObject();
    }

    static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (byte x : b) {
            sb.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
        return sb.toString();
    }

    static byte[] fromHex(String s) {
        byte[] b = new byte[s.length() / 2];
        for (int i = 0; i < b.length; i++) {
            b[i] = (byte) Integer.parseInt(s.substring(2 * i, 2 * i + 2), 16);
        }
        return b;
    }

    /** The descriptors of the class and its serializable superclasses, most derived first. */
    static void describe(Class<?> c) {
        for (; c != null; c = c.getSuperclass()) {
            ObjectStreamClass d = ObjectStreamClass.lookup(c);
            if (d != null) {
                System.out.println("  class " + d.getName() + " uid " + d.getSerialVersionUID() + " fields "
                        + Arrays.toString(d.getFields()));
            }
        }
    }

    /**
     * With the argument "emit": prints the source of class JdkStreams, the hex streams of the cases'
     * objects (the program run so on the reference runtime makes its JdkStreams.java); true then.
     */
    static boolean emit(String[] args, Object[][] cases) throws IOException {
        if (args.length == 0 || !args[0].equals("emit")) {
            return false;
        }
        System.out.println("/** Streams the reference runtime wrote of the objects of Main.cases(), in hex. */");
        System.out.println("final class JdkStreams {");
        System.out.println("    static final String[] HEX = {");
        for (Object[] c : cases) {
            System.out.println("        \"" + hex(write(c[1])) + "\",");
        }
        System.out.println("    };");
        System.out.println("}");
        return true;
    }

    /**
     * Writes each case {name, object} and compares the bytes with reference[i] (not for the cases
     * of newerForm, whose reference stream is a later release's form), then shows the copy read from
     * its own stream and the one read from the reference's (of a newer-form case only where
     * readNewer). describeIt picks the objects whose class descriptors are listed first; the
     * argument "hex" shows both streams of a case whose bytes differ.
     */
    static void compare(String[] args, Object[][] cases, String[] reference, List<String> newerForm,
                        boolean readNewer, Predicate<Object> describeIt, Use use) {
        boolean verbose = args.length > 0 && args[0].equals("hex");
        for (int i = 0; i < cases.length; i++) {
            String name = (String) cases[i][0];
            Object o = cases[i][1];
            System.out.println(name + ":");
            if (describeIt.test(o)) {
                describe(o.getClass());
            }
            try {
                byte[] mine = write(o);
                byte[] theirs = fromHex(reference[i]);
                int at = 0;
                while (at < mine.length && at < theirs.length && mine[at] == theirs[at]) {
                    at++;
                }
                boolean newer = newerForm.contains(name);
                if (newer) {
                    System.out.println("  bytes not compared: the reference writes a later release's form");
                    if (!readNewer) {
                        System.out.println("  own copy " + use.of(read(mine)));
                        continue;
                    }
                } else {
                    System.out.println("  bytes " + (at == mine.length && at == theirs.length ? "as the reference's"
                            : "differ from the reference's at " + at + " of " + theirs.length));
                }
                if (verbose && at != mine.length) {
                    System.out.println("  mine      " + hex(mine));
                    System.out.println("  reference " + hex(theirs));
                }
                System.out.println("  own copy " + use.of(read(mine)));
                System.out.println("  reference copy " + use.of(read(theirs)));
            } catch (Exception e) {
                System.out.println("  " + e);
            }
        }
    }
}
