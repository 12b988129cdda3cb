package java.lang;

import java.io.PrintStream;

/**
 * The superclass of all errors and exceptions. Its first four instance fields are read and
 * written by the VM at fixed words: backtrace (3: the method records of the recorded frames,
 * innermost first), detailMessage (4), pcTrace (5: the bytecode position of each frame) and
 * cause (6). Exceptions the VM makes itself are allocated without running a constructor, so a
 * null cause means "none or not yet set" unless causeSet says a constructor or initCause gave it.
 */
public class Throwable implements java.io.Serializable {
    private static final long serialVersionUID = -3042686055658047285L;

    private transient Object backtrace;
    private String detailMessage;
    private transient int[] pcTrace;
    private Throwable cause;
    private StackTraceElement[] stackTrace;
    private Throwable[] suppressed;
    private boolean suppressionDisabled;
    private transient boolean causeSet;

    private static final StackTraceElement[] NO_FRAMES = new StackTraceElement[0];
    private static final Throwable[] NO_SUPPRESSED = new Throwable[0];

    // ---- Serialized form ----

    /**
     * The fields of the serialized form, which differ from the fields above: the cause is the
     * throwable itself while unset; the trace of a throwable without a writable trace is the one
     * frame ("", "", null, Integer.MIN_VALUE); the suppressed list is null when suppression is
     * off, and an empty unmodifiable list while none were added.
     */
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("cause", Throwable.class),
        new java.io.ObjectStreamField("detailMessage", String.class),
        new java.io.ObjectStreamField("stackTrace", StackTraceElement[].class),
        new java.io.ObjectStreamField("suppressedExceptions", java.util.List.class),
    };

    private static StackTraceElement fixedTraceMark() {
        return new StackTraceElement("", "", null, Integer.MIN_VALUE);
    }

    private synchronized void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        StackTraceElement[] trace = getOurStackTrace();
        java.util.List<Throwable> sup;
        if (suppressionDisabled) {
            sup = null;
        } else if (suppressed == null || suppressed.length == 0) {
            sup = java.util.Collections.unmodifiableList(new java.util.ArrayList<Throwable>(0));
        } else {
            sup = new java.util.ArrayList<Throwable>(java.util.Arrays.asList(suppressed));
        }
        java.io.ObjectOutputStream.PutField f = s.putFields();
        f.put("cause", cause == null && !causeSet ? this : cause);
        f.put("detailMessage", detailMessage);
        f.put("stackTrace", trace == NO_FRAMES ? new StackTraceElement[] {fixedTraceMark()} : trace);
        f.put("suppressedExceptions", sup);
        s.writeFields();
    }

    /**
     * Restores the fields from the form above; a null element of the trace or of the suppressed
     * list, or the throwable among its own suppressed ones, is refused as addSuppressed refuses it.
     */
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField f = s.readFields();
        Object c = f.get("cause", null);
        Object message = f.get("detailMessage", null);
        Object trace = f.get("stackTrace", null);
        Object sup = f.get("suppressedExceptions", null);
        if ((c != null && !(c instanceof Throwable)) || (message != null && !(message instanceof String))
                || (trace != null && !(trace instanceof StackTraceElement[])) || (sup != null && !(sup instanceof java.util.List))) {
            throw new java.io.InvalidObjectException("field of the wrong type");
        }
        detailMessage = (String) message;
        cause = c == this ? null : (Throwable) c;
        causeSet = c != this;
        StackTraceElement[] frames = (StackTraceElement[]) trace;
        if (frames == null) {
            stackTrace = new StackTraceElement[0];   // a form without the field: no frames
        } else if (frames.length == 1 && fixedTraceMark().equals(frames[0])) {
            stackTrace = NO_FRAMES;
        } else {
            for (StackTraceElement e : frames) {
                if (e == null) {
                    throw new NullPointerException("null StackTraceElement in serial stream. ");
                }
            }
            stackTrace = frames.clone();
        }
        suppressionDisabled = sup == null;
        suppressed = null;
        if (sup != null && !((java.util.List<?>) sup).isEmpty()) {
            java.util.ArrayList<Throwable> list = new java.util.ArrayList<Throwable>();
            for (Object t : (java.util.List<?>) sup) {
                if (t == null) {
                    throw new NullPointerException("Cannot suppress a null exception.");
                }
                if (t == this) {
                    throw new IllegalArgumentException("Self-suppression not permitted");
                }
                if (!(t instanceof Throwable)) {
                    throw new java.io.InvalidObjectException("suppressed element not a Throwable");
                }
                list.add((Throwable) t);
            }
            suppressed = list.toArray(new Throwable[list.size()]);
        }
    }

    public Throwable() {
        fillInStackTrace();
    }

    public Throwable(String message) {
        fillInStackTrace();
        detailMessage = message;
    }

    public Throwable(String message, Throwable cause) {
        fillInStackTrace();
        detailMessage = message;
        this.cause = cause;
        causeSet = true;
    }

    public Throwable(Throwable cause) {
        fillInStackTrace();
        detailMessage = cause == null ? null : cause.toString();
        this.cause = cause;
        causeSet = true;
    }

    protected Throwable(String message, Throwable cause, boolean enableSuppression, boolean writableStackTrace) {
        if (writableStackTrace) {
            fillInStackTrace();
        } else {
            stackTrace = NO_FRAMES;
        }
        detailMessage = message;
        this.cause = cause;
        causeSet = true;
        suppressionDisabled = !enableSuppression;
    }

    public String getMessage() {
        return detailMessage;
    }

    public String getLocalizedMessage() {
        return getMessage();
    }

    public Throwable getCause() {
        return cause;
    }

    public synchronized Throwable initCause(Throwable cause) {
        if (this.cause != null || causeSet) {
            throw new IllegalStateException("Can't overwrite cause with " + (cause == null ? "a null" : cause.toString()), this);
        }
        if (cause == this) {
            throw new IllegalArgumentException("Self-causation not permitted", this);
        }
        this.cause = cause;
        causeSet = true;
        return this;
    }

    public String toString() {
        String s = getClass().getName();
        String message = getLocalizedMessage();
        return message != null ? s + ": " + message : s;
    }

    // ---- Stack traces ----
    /** Records the current thread's frames in backtrace and pcTrace; the argument is not used. */
    private native Throwable fillInStackTrace(int unused);

    private native int getStackTraceDepth();

    private native StackTraceElement getStackTraceElement(int index);

    public synchronized Throwable fillInStackTrace() {
        if (stackTrace != NO_FRAMES) {
            stackTrace = null;
            fillInStackTrace(0);
        }
        return this;
    }

    private synchronized StackTraceElement[] getOurStackTrace() {
        if (stackTrace == null) {
            int depth = getStackTraceDepth();
            StackTraceElement[] frames = new StackTraceElement[depth];
            for (int i = 0; i < depth; i++) {
                frames[i] = getStackTraceElement(i);
            }
            stackTrace = frames;
        }
        return stackTrace;
    }

    public StackTraceElement[] getStackTrace() {
        StackTraceElement[] frames = getOurStackTrace();
        StackTraceElement[] copy = new StackTraceElement[frames.length];
        System.arraycopy(frames, 0, copy, 0, frames.length);
        return copy;
    }

    public void setStackTrace(StackTraceElement[] stackTrace) {
        StackTraceElement[] copy = new StackTraceElement[stackTrace.length];
        for (int i = 0; i < stackTrace.length; i++) {
            if (stackTrace[i] == null) {
                throw new NullPointerException("stackTrace[" + i + "]");
            }
            copy[i] = stackTrace[i];
        }
        synchronized (this) {
            if (this.stackTrace != NO_FRAMES) {
                this.stackTrace = copy;
            }
        }
    }

    // ---- Suppressed exceptions ----
    public final synchronized void addSuppressed(Throwable exception) {
        if (exception == this) {
            throw new IllegalArgumentException("Self-suppression not permitted", exception);
        }
        if (exception == null) {
            throw new NullPointerException("Cannot suppress a null exception.");
        }
        if (suppressionDisabled) {
            return;
        }
        Throwable[] old = suppressed == null ? NO_SUPPRESSED : suppressed;
        Throwable[] grown = new Throwable[old.length + 1];
        System.arraycopy(old, 0, grown, 0, old.length);
        grown[old.length] = exception;
        suppressed = grown;
    }

    public final synchronized Throwable[] getSuppressed() {
        if (suppressed == null) {
            return NO_SUPPRESSED;
        }
        Throwable[] copy = new Throwable[suppressed.length];
        System.arraycopy(suppressed, 0, copy, 0, suppressed.length);
        return copy;
    }

    // ---- Printing ----
    public void printStackTrace() {
        printStackTrace(System.err);
    }

    /**
     * Prints this throwable, its frames ("\tat " + frame), then its suppressed exceptions and its
     * cause chain; an enclosed trace leaves out the frames it shares with the enclosing one
     * ("... n more"), and a throwable met a second time is printed as a circular reference.
     */
    public void printStackTrace(PrintStream s) {
        printStackTrace(new StreamOut(s));
    }

    public void printStackTrace(java.io.PrintWriter s) {
        printStackTrace(new WriterOut(s));
    }

    private void printStackTrace(Out s) {
        Printed seen = new Printed();
        seen.add(this);
        synchronized (s.lock()) {
            s.println(this);
            StackTraceElement[] trace = getOurStackTrace();
            for (int i = 0; i < trace.length; i++) {
                s.println("\tat " + trace[i]);
            }
            Throwable[] sup = getSuppressed();
            for (int i = 0; i < sup.length; i++) {
                sup[i].printEnclosed(s, trace, "Suppressed: ", "\t", seen);
            }
            Throwable c = getCause();
            if (c != null) {
                c.printEnclosed(s, trace, "Caused by: ", "", seen);
            }
        }
    }

    /** Where a trace is printed: a stream or a writer, each locked while the trace is printed. */
    private abstract static class Out {
        abstract Object lock();

        abstract void println(Object o);
    }

    private static final class StreamOut extends Out {
        private final PrintStream stream;

        StreamOut(PrintStream stream) {
            this.stream = stream;
        }

        Object lock() {
            return stream;
        }

        void println(Object o) {
            stream.println(o);
        }
    }

    private static final class WriterOut extends Out {
        private final java.io.PrintWriter writer;

        WriterOut(java.io.PrintWriter writer) {
            this.writer = writer;
        }

        Object lock() {
            return writer;
        }

        void println(Object o) {
            writer.println(o);
        }
    }

    /** The throwables printed so far in one trace, compared by identity. */
    private static final class Printed {
        private Throwable[] list = new Throwable[8];
        private int count;

        /** False when the throwable was printed before; otherwise remembers it. */
        boolean add(Throwable t) {
            for (int i = 0; i < count; i++) {
                if (list[i] == t) {
                    return false;
                }
            }
            if (count == list.length) {
                Throwable[] grown = new Throwable[count * 2];
                System.arraycopy(list, 0, grown, 0, count);
                list = grown;
            }
            list[count++] = t;
            return true;
        }
    }

    /** Prints this throwable as the cause or a suppressed exception of another one. */
    private void printEnclosed(Out s, StackTraceElement[] enclosing, String caption, String prefix,
                               Printed seen) {
        if (!seen.add(this)) {
            s.println(prefix + caption + "[CIRCULAR REFERENCE: " + this + "]");
            return;
        }
        StackTraceElement[] trace = getOurStackTrace();
        int m = trace.length - 1;
        int n = enclosing.length - 1;
        while (m >= 0 && n >= 0 && trace[m].equals(enclosing[n])) {
            m--;
            n--;
        }
        int inCommon = trace.length - 1 - m;
        s.println(prefix + caption + this);
        for (int i = 0; i <= m; i++) {
            s.println(prefix + "\tat " + trace[i]);
        }
        if (inCommon != 0) {
            s.println(prefix + "\t... " + inCommon + " more");
        }
        Throwable[] sup = getSuppressed();
        for (int i = 0; i < sup.length; i++) {
            sup[i].printEnclosed(s, trace, "Suppressed: ", prefix + "\t", seen);
        }
        Throwable c = getCause();
        if (c != null) {
            c.printEnclosed(s, trace, "Caused by: ", prefix, seen);
        }
    }
}
