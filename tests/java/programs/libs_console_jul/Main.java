import java.io.File;
import java.io.IOException;
import java.io.StringReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.Arrays;
import java.util.Properties;
import java.util.logging.ConsoleHandler;
import java.util.logging.Formatter;
import java.util.logging.Handler;
import java.util.logging.Level;
import java.util.logging.LogRecord;
import java.util.logging.StreamHandler;
import org.codehaus.plexus.util.DirectoryScanner;
import org.codehaus.plexus.util.FileUtils;
import org.codehaus.plexus.util.IOUtil;
import org.codehaus.plexus.util.StringUtils;
import org.codehaus.plexus.util.cli.CommandLineUtils;
import org.codehaus.plexus.util.xml.Xpp3Dom;
import org.codehaus.plexus.util.xml.Xpp3DomBuilder;
import org.codehaus.plexus.util.xml.PrettyPrintXMLWriter;
import org.fusesource.jansi.Ansi;
import org.fusesource.jansi.AnsiColors;
import org.fusesource.jansi.AnsiMode;
import org.fusesource.jansi.AnsiPrintStream;
import org.fusesource.jansi.AnsiType;
import org.fusesource.jansi.io.AnsiOutputStream;
import org.slf4j.Logger;
import org.slf4j.LoggerFactory;

// A build tool's console: coloured text built with Jansi (escape codes shown, and stripped by its
// stream), logging through SLF4J's java.util.logging binding with a handler of the program's own,
// and Plexus utilities scanning a source tree, reading and writing XML and splitting a command line.
public class Main {
    static final class Plain extends Formatter {
        @Override public String format(LogRecord r) {
            String text = formatMessage(r);
            String thrown = r.getThrown() == null ? "" : " !" + r.getThrown();
            return r.getLevel() + " [" + r.getLoggerName() + "] " + r.getSourceMethodName() + ": " + text + thrown + System.lineSeparator();
        }
    }

    public static void main(String[] args) throws Exception {
        colours();
        logging();
        plexus();
    }

    static String visible(String s) { return s.replace("\u001b", "ESC"); }

    static void colours() throws IOException {
        String coloured = Ansi.ansi().fg(Ansi.Color.RED).a("error").reset().a(" ").bold().fgBrightGreen().a("ok").boldOff().reset()
                              .cursorUp(2).eraseLine().bg(Ansi.Color.BLUE).a(42).reset().newline().toString();
        System.out.println(visible(coloured));
        System.out.println(visible(Ansi.ansi().render("@|yellow,bold warn|@ plain @|underline link|@").toString()) + " "
                           + visible(Ansi.ansi().fgRgb(255, 128, 0).a("rgb").reset().toString()) + " " + visible(Ansi.ansi().fg(200).a("c").toString()));
        java.io.ByteArrayOutputStream sink = new java.io.ByteArrayOutputStream();
        AnsiPrintStream strip = new AnsiPrintStream(new AnsiOutputStream(sink, () -> 80, AnsiMode.Strip, null, AnsiType.Redirected, AnsiColors.Colors16,
                                                                         StandardCharsets.UTF_8, null, null, false), true, "UTF-8");
        strip.print(coloured);
        strip.print(Ansi.ansi().render("@|red,bold shout|@ done"));
        strip.flush();
        System.out.println("[" + sink.toString("UTF-8").replace("\n", "\\n") + "] " + strip.getMode() + " " + strip.getType());
    }

    static void logging() {
        java.util.logging.Logger root = java.util.logging.Logger.getLogger("");
        for (Handler h : root.getHandlers()) root.removeHandler(h);
        StreamHandler out = new StreamHandler(System.out, new Plain()) {
            @Override public synchronized void publish(LogRecord record) {
                super.publish(record);
                flush();
            }
        };
        out.setLevel(Level.ALL);
        root.addHandler(out);
        root.setLevel(Level.INFO);
        java.util.logging.Logger.getLogger("app.db").setLevel(Level.FINE);
        Logger app = LoggerFactory.getLogger("app");
        Logger db = LoggerFactory.getLogger("app.db");
        app.info("started {} workers in {} ms", 4, 12.5);
        app.debug("hidden at INFO");
        db.debug("query {} took {}", "select 1", "3ms");
        db.trace("hidden at FINE");
        app.warn("disk {}% full", 93);
        app.error("failed to open {}", "data.bin", new IOException("denied"));
        System.out.println(app.isDebugEnabled() + " " + db.isDebugEnabled() + " " + db.isTraceEnabled() + " " + app.getName() + " "
                           + app.getClass().getSimpleName());
    }

    static void write(File dir, String path, String encoding, String text) throws IOException {
        File f = new File(dir, path);
        FileUtils.forceMkdir(f.getParentFile());
        FileUtils.fileWrite(f, encoding, text);
    }

    static void plexus() throws Exception {
        File dir = Files.createTempDirectory("plexus").toFile();
        try {
            write(dir, "src/main/java/a/A.java", "UTF-8", "class A {}");
            write(dir, "src/main/java/a/b/B.java", "UTF-8", "class B {}");
            write(dir, "src/main/resources/app.properties", "UTF-8", "name=demo\nversion=1.2\n");
            write(dir, "target/A.class", "UTF-8", "x");
            DirectoryScanner scanner = new DirectoryScanner();
            scanner.setBasedir(dir);
            scanner.setIncludes(new String[] {"**/*.java", "**/*.properties"});
            scanner.setExcludes(new String[] {"**/b/**"});
            scanner.scan();
            String[] included = scanner.getIncludedFiles();
            Arrays.sort(included);
            System.out.println(Arrays.toString(included) + " " + FileUtils.getFiles(dir, "**/*.class", null).size() + " "
                               + FileUtils.extension("x/y.tar.gz") + " " + FileUtils.basename("dir/file.txt") + " "
                               + FileUtils.fileRead(new File(dir, "src/main/java/a/b/B.java"), "UTF-8"));
            Properties props = new Properties();
            props.load(new StringReader(FileUtils.fileRead(new File(dir, "src/main/resources/app.properties"))));
            System.out.println(StringUtils.interpolate("${name}-${version}.jar", props) + " " + StringUtils.capitaliseAllWords("make it so") + " "
                               + StringUtils.replace("aXbXc", "X", "--") + " " + Arrays.toString(StringUtils.split("a b  c")) + " "
                               + StringUtils.addAndDeHump("someCamelName") + " " + StringUtils.chomp("line\n") + "|");
        } finally {
            FileUtils.deleteDirectory(dir);
        }
        System.out.println("removed " + !dir.exists());
        String pom = "<project><modelVersion>4.0.0</modelVersion><artifactId>demo</artifactId>"
                     + "<dependencies><dependency scope=\"test\"><artifactId>junit</artifactId></dependency>"
                     + "<dependency><artifactId>guava</artifactId></dependency></dependencies></project>";
        Xpp3Dom dom = Xpp3DomBuilder.build(new StringReader(pom));
        StringBuilder deps = new StringBuilder();
        for (Xpp3Dom d : dom.getChild("dependencies").getChildren("dependency")) {
            deps.append(d.getChild("artifactId").getValue()).append('/').append(d.getAttribute("scope")).append(' ');
        }
        System.out.println(dom.getName() + " " + dom.getChild("artifactId").getValue() + " " + deps + dom.getChildCount());
        java.io.StringWriter xml = new java.io.StringWriter();
        PrettyPrintXMLWriter w = new PrettyPrintXMLWriter(xml, "  ");
        w.startElement("settings");
        w.addAttribute("version", "1");
        w.startElement("name");
        w.writeText("a < b & c");
        w.endElement();
        w.endElement();
        System.out.println(xml.toString().replace(System.lineSeparator(), "|"));
        System.out.println(Arrays.toString(CommandLineUtils.translateCommandline("a 'b c' \"d e\" f")));
        StringBuilder copy = new StringBuilder(IOUtil.toString(new StringReader("copied through IOUtil")));
        System.out.println(copy);
    }
}
