import java.io.BufferedOutputStream;
import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.io.PrintWriter;
import java.io.StringWriter;

public class Main {
    static class Thing {
        public String toString() {
            return "thing";
        }
    }

    public static void main(String[] args) throws Exception {
        System.out.println(true);
        System.out.println('x');
        System.out.println(-17);
        System.out.println(1234567890123L);
        System.out.println(1.5f);
        System.out.println(-0.25);
        System.out.println(new char[] {'a', 'b', 'c'});
        System.out.println("string");
        System.out.println((String) null);
        System.out.println((Object) null);
        System.out.println(new Thing());
        System.out.println();
        System.out.print(false);
        System.out.print(' ');
        System.out.print(42);
        System.out.print(' ');
        System.out.print(7L);
        System.out.print(' ');
        System.out.print(2.0f);
        System.out.print(' ');
        System.out.print(3.0);
        System.out.print(' ');
        System.out.print(new char[] {'o', 'k'});
        System.out.print(' ');
        System.out.print((Object) "obj");
        System.out.println(" end");
        System.out.println("unicode: \u00e9\u4e2d\ud83d\ude00");
        System.out.append("appended").append('!').append("xyz", 1, 2).println();
        System.out.write('w');
        System.out.write('\n');
        byte[] bytes = "raw bytes\n".getBytes();
        System.out.write(bytes, 0, bytes.length);
        System.out.println("checkError " + System.out.checkError());

        ByteArrayOutputStream buffer = new ByteArrayOutputStream();
        PrintStream ps = new PrintStream(buffer);
        ps.print(12);
        ps.println("ab");
        ps.flush();
        System.out.println("captured size " + buffer.size() + " [" + buffer.toString().trim() + "]");
        ps.close();
        ps.println("after close");
        System.out.println("closed checkError " + ps.checkError());

        StringWriter sw = new StringWriter();
        PrintWriter pw = new PrintWriter(sw);
        pw.print(3.25);
        pw.print(' ');
        pw.println(99L);
        pw.println(true);
        pw.flush();
        System.out.print("writer: " + sw.toString());
        System.out.println("writer checkError " + pw.checkError());

        PrintStream latin = new PrintStream(buffer, true, "ISO-8859-1");
        buffer.reset();
        latin.print("\u00e9\u4e2d");
        System.out.println("latin1 bytes " + buffer.size());
        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        PrintStream auto = new PrintStream(new BufferedOutputStream(sink, 128), true);
        auto.print("no newline");
        int afterPrint = sink.size();
        auto.write('x');
        int afterByte = sink.size();
        auto.write('\n');
        System.out.println("autoflush: print " + afterPrint + " byte " + afterByte + " newline " + sink.size());
        ByteArrayOutputStream sink2 = new ByteArrayOutputStream();
        PrintStream manual = new PrintStream(new BufferedOutputStream(sink2, 128), false);
        manual.println("held back");
        int held = sink2.size();
        manual.flush();
        System.out.println("no autoflush: " + held + " then " + sink2.size());
        System.err.println("to stderr");
    }
}
