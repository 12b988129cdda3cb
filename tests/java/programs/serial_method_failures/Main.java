import java.io.*;

// What reaches the caller when a class's own serialization method fails: readObject may throw its
// IOExceptions and ClassNotFoundExceptions, writeObject its IOExceptions, readResolve and writeReplace
// only ObjectStreamExceptions; any other checked exception arrives as IOException "unexpected
// exception type" caused by it, and unchecked ones as they are.
public class Main {
    static Exception pending;

    @SuppressWarnings("unchecked")
    static <T extends Throwable> void sneaky(Throwable t) throws T {
        throw (T) t;
    }

    static class Resolving implements Serializable {
        private static final long serialVersionUID = 1L;
        private Object readResolve() throws ObjectStreamException {
            Main.<RuntimeException>sneaky(pending);
            return this;
        }
    }

    static class Replacing implements Serializable {
        private static final long serialVersionUID = 1L;
        private Object writeReplace() throws ObjectStreamException {
            Main.<RuntimeException>sneaky(pending);
            return this;
        }
    }

    static class Writing implements Serializable {
        private static final long serialVersionUID = 1L;
        private void writeObject(ObjectOutputStream out) throws IOException {
            Main.<RuntimeException>sneaky(pending);
        }
    }

    static class Reading implements Serializable {
        private static final long serialVersionUID = 1L;
        private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
            Main.<RuntimeException>sneaky(pending);
        }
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

    static String describe(Throwable t) {
        String s = t.getClass().getName() + ": " + t.getMessage();
        return t.getCause() == null ? s : s + " <- " + describe(t.getCause());
    }

    public static void main(String[] args) throws Exception {
        Exception[] failures = {
            new IOException("plain io"), new InvalidObjectException("invalid"), new NotActiveException("inactive"),
            new ClassNotFoundException("missing"), new InterruptedException("interrupted"),
            new IllegalStateException("unchecked"),
        };
        pending = null;
        byte[] resolving = write(new Resolving());
        byte[] reading = write(new Reading());
        for (Exception failure : failures) {
            pending = failure;
            String[] results = new String[4];
            try {
                read(resolving);
                results[0] = "read";
            } catch (Exception e) {
                results[0] = describe(e);
            }
            try {
                write(new Replacing());
                results[1] = "written";
            } catch (Exception e) {
                results[1] = describe(e);
            }
            try {
                write(new Writing());
                results[2] = "written";
            } catch (Exception e) {
                results[2] = describe(e);
            }
            try {
                read(reading);
                results[3] = "read";
            } catch (Exception e) {
                results[3] = describe(e);
            }
            System.out.println(failure.getClass().getSimpleName());
            System.out.println("  readResolve:  " + results[0]);
            System.out.println("  writeReplace: " + results[1]);
            System.out.println("  writeObject:  " + results[2]);
            System.out.println("  readObject:   " + results[3]);
        }
    }
}
