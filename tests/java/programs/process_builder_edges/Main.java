import java.io.*;
import java.nio.file.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.stream.*;

public class Main {
    public static void main(String[] args) throws Exception {
        ProcessBuilder pb = new ProcessBuilder("sh", "-c", "echo out; echo err 1>&2; exit 3");
        Process p = pb.start();
        BufferedReader r = new BufferedReader(new InputStreamReader(p.getInputStream()));
        System.out.println("line=" + r.readLine());
        BufferedReader e = new BufferedReader(new InputStreamReader(p.getErrorStream()));
        System.out.println("err=" + e.readLine());
        System.out.println("exit=" + p.waitFor() + " alive=" + p.isAlive() + " exitValue=" + p.exitValue());
        pb.redirectErrorStream(true);
        Process p2 = pb.start();
        String all = new BufferedReader(new InputStreamReader(p2.getInputStream())).lines().collect(Collectors.joining("|"));
        System.out.println("merged=" + all + " " + p2.waitFor());
        Path tmp = Files.createTempDirectory("pbt");
        Path outF = tmp.resolve("o.txt");
        ProcessBuilder pb3 = new ProcessBuilder("sh", "-c", "echo $FOO; pwd; cat");
        pb3.environment().put("FOO", "bar baz");
        pb3.directory(tmp.toFile());
        pb3.redirectOutput(ProcessBuilder.Redirect.appendTo(outF.toFile()));
        pb3.redirectInput(ProcessBuilder.Redirect.PIPE);
        Process p3 = pb3.start();
        try (Writer w = new OutputStreamWriter(p3.getOutputStream())) { w.write("fed input\n"); }
        System.out.println("p3=" + p3.waitFor());
        List<String> lines = Files.readAllLines(outF);
        System.out.println(lines.get(0) + " " + lines.get(1).equals(tmp.toRealPath().toString()) + " " + lines.get(2));
        System.out.println("redirect=" + pb3.redirectOutput().toString().endsWith("o.txt\"") + " " + pb3.redirectOutput().type() + " " + ProcessBuilder.Redirect.INHERIT + " " + ProcessBuilder.Redirect.PIPE.file());
        Process p4 = new ProcessBuilder("sleep", "10").start();
        System.out.println("timed=" + p4.waitFor(50, TimeUnit.MILLISECONDS));
        p4.destroy();
        System.out.println("destroyed exit=" + p4.waitFor());
        Process p5 = new ProcessBuilder("sleep", "10").start();
        p5.destroyForcibly().waitFor();
        System.out.println("forcibly exit=" + p5.exitValue());
        try {
            new ProcessBuilder("/no/such/program").start();
        } catch (IOException ex) {
            System.out.println("ioe=" + ex.getMessage());
        }
        try {
            new ProcessBuilder().start();
        } catch (Exception ex) {
            System.out.println(ex.getClass().getName());
        }
        try {
            p5 = new ProcessBuilder("true").start();
            p5.exitValue();
        } catch (IllegalThreadStateException ex) {
            System.out.println("itse=" + ex.getMessage());
        }
        p5.waitFor();
        Process rt = Runtime.getRuntime().exec(new String[]{"printf", "%s-%s", "a b", "c"});
        System.out.println("rt=" + new BufferedReader(new InputStreamReader(rt.getInputStream())).readLine());
        Process rt2 = Runtime.getRuntime().exec("echo   split   words");
        System.out.println("rt2=" + new BufferedReader(new InputStreamReader(rt2.getInputStream())).readLine());
        System.out.println(pb.command() + " " + pb.redirectErrorStream() + " " + (pb.directory() == null));
        ProcessBuilder.Redirect f = ProcessBuilder.Redirect.to(new File("x"));
        System.out.println(f + " " + f.type() + " " + f.equals(ProcessBuilder.Redirect.to(new File("x"))) + " " + ProcessBuilder.Redirect.from(new File("y")));
        Files.walk(tmp).sorted(Comparator.reverseOrder()).forEach(q -> q.toFile().delete());
    }
}
