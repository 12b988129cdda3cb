import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.StringReader;
import java.io.StringWriter;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Collections;
import java.util.Date;
import java.util.List;
import org.apache.commons.cli.CommandLine;
import org.apache.commons.cli.DefaultParser;
import org.apache.commons.cli.HelpFormatter;
import org.apache.commons.cli.Option;
import org.apache.commons.cli.Options;
import org.apache.commons.cli.ParseException;
import org.apache.commons.io.FileUtils;
import org.apache.commons.io.FilenameUtils;
import org.apache.commons.io.IOUtils;
import org.apache.commons.io.LineIterator;
import org.apache.commons.io.filefilter.SuffixFileFilter;
import org.apache.commons.io.filefilter.TrueFileFilter;
import org.apache.commons.io.input.BOMInputStream;
import org.apache.commons.io.output.TeeOutputStream;
import org.apache.commons.lang3.StringEscapeUtils;
import org.apache.commons.lang3.StringUtils;
import org.apache.commons.lang3.RandomStringUtils;
import org.apache.commons.lang3.SystemUtils;
import org.apache.commons.lang3.builder.CompareToBuilder;
import org.apache.commons.lang3.builder.EqualsBuilder;
import org.apache.commons.lang3.builder.HashCodeBuilder;
import org.apache.commons.lang3.builder.ReflectionToStringBuilder;
import org.apache.commons.lang3.builder.ToStringBuilder;
import org.apache.commons.lang3.builder.ToStringStyle;
import org.apache.commons.lang3.exception.ExceptionUtils;
import org.apache.commons.lang3.reflect.FieldUtils;
import org.apache.commons.lang3.reflect.MethodUtils;
import org.apache.commons.lang3.text.WordUtils;
import org.apache.commons.lang3.time.DateFormatUtils;
import org.apache.commons.lang3.time.DurationFormatUtils;
import org.apache.commons.lang3.time.FastDateFormat;
import org.apache.commons.lang3.StringUtils;
import org.apache.commons.math3.distribution.NormalDistribution;
import org.apache.commons.math3.linear.Array2DRowRealMatrix;
import org.apache.commons.math3.linear.LUDecomposition;
import org.apache.commons.math3.linear.RealMatrix;
import org.apache.commons.math3.linear.EigenDecomposition;
import org.apache.commons.math3.linear.ArrayRealVector;
import org.apache.commons.math3.stat.descriptive.DescriptiveStatistics;
import org.apache.commons.math3.stat.descriptive.SummaryStatistics;
import org.apache.commons.math3.stat.correlation.PearsonsCorrelation;
import org.apache.commons.math3.util.Precision;

// Apache Commons in an application's hands: a command line parsed and its help printed, files
// written, listed, copied and read back in a temporary directory, value classes with reflective
// builders, text escaping and case, dates, and statistics and linear algebra on a small data set.
public class Main {
    public static class Address {
        private final String city;
        private final int zip;
        Address(String city, int zip) { this.city = city; this.zip = zip; }
        @Override public String toString() { return city + "/" + zip; }
    }

    public static class Person implements Comparable<Person> {
        private final String name;
        private final int age;
        private final double score;
        private final Address address;
        private final String[] tags;
        private transient int cache = 17;
        private static int instances;
        Person(String name, int age, double score, Address address, String... tags) {
            this.name = name;
            this.age = age;
            this.score = score;
            this.address = address;
            this.tags = tags;
            instances++;
        }
        @Override public boolean equals(Object o) { return EqualsBuilder.reflectionEquals(this, o, "address"); }
        @Override public int hashCode() { return HashCodeBuilder.reflectionHashCode(17, 37, this, false, null, "address"); }
        @Override public String toString() { return ReflectionToStringBuilder.toString(this, ToStringStyle.SHORT_PREFIX_STYLE); }
        @Override public int compareTo(Person o) { return new CompareToBuilder().append(age, o.age).append(name, o.name).toComparison(); }
        public String greet(String other, int times) { return StringUtils.repeat("hi " + other, " ", times) + " from " + name; }
    }

    public static void main(String[] args) throws Exception {
        cli();
        files();
        builders();
        text();
        maths();
    }

    static Options options() {
        Options options = new Options();
        options.addOption("v", "verbose", false, "print more");
        options.addOption(Option.builder("o").longOpt("output").hasArg().argName("FILE").desc("where to write").build());
        options.addOption(Option.builder("D").hasArgs().valueSeparator('=').desc("a property").build());
        options.addOption(Option.builder("n").longOpt("count").hasArg().type(Number.class).required().desc("how many").build());
        return options;
    }

    static void cli() {
        String[][] lines = {
            {"-v", "--output=out.txt", "-n", "3", "-Dkey=value", "-Dmode=fast", "rest1", "rest2"},
            {"--out", "x", "-n2"},
            {"-o"},
            {"-v"},
            {"--count", "5", "--bogus"},
            {"--o", "y", "-n", "1"},
        };
        for (String[] line : lines) {
            try {
                CommandLine cl = new DefaultParser().parse(options(), line);
                System.out.println("verbose=" + cl.hasOption("verbose") + " output=" + cl.getOptionValue("o", "-") + " n="
                                   + cl.getParsedOptionValue("n") + " props=" + new java.util.TreeMap<>(cl.getOptionProperties("D")) + " args=" + cl.getArgList());
            } catch (ParseException e) {
                System.out.println(e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
        StringWriter help = new StringWriter();
        new HelpFormatter().printHelp(new java.io.PrintWriter(help), 60, "tool [options] files", "Options:", options(), 2, 3, "end", true);
        System.out.print(help);
    }

    static void files() throws IOException {
        File dir = Files.createTempDirectory("commons-io").toFile();
        try {
            File notes = new File(dir, "notes.txt");
            FileUtils.writeStringToFile(notes, "first line\nsecond line\nthird\n", StandardCharsets.UTF_8);
            FileUtils.writeLines(new File(dir, "sub/list.txt"), "UTF-8", Arrays.asList("a", "b", "c"));
            FileUtils.write(new File(dir, "sub/deeper/data.csv"), "x,y\n1,2\n", StandardCharsets.UTF_8);
            FileUtils.copyFile(notes, new File(dir, "copy.txt"));
            FileUtils.copyDirectory(new File(dir, "sub"), new File(dir, "sub2"));
            List<String> names = new ArrayList<>();
            for (File f : FileUtils.listFiles(dir, TrueFileFilter.INSTANCE, TrueFileFilter.INSTANCE)) {
                names.add(dir.toPath().relativize(f.toPath()).toString() + "=" + f.length());
            }
            Collections.sort(names);
            System.out.println(names);
            Collection<File> txt = FileUtils.listFiles(dir, new SuffixFileFilter(".txt"), null);
            System.out.println(txt.size() + " top-level .txt, size of tree " + FileUtils.sizeOfDirectory(dir) + " "
                               + FileUtils.contentEquals(notes, new File(dir, "copy.txt")) + " "
                               + FileUtils.readLines(new File(dir, "sub2/list.txt"), StandardCharsets.UTF_8));
            try (LineIterator it = FileUtils.lineIterator(notes, "UTF-8")) {
                StringBuilder sb = new StringBuilder();
                while (it.hasNext()) sb.append('[').append(it.nextLine()).append(']');
                System.out.println(sb);
            }
            FileUtils.moveFile(new File(dir, "copy.txt"), new File(dir, "moved.txt"));
            FileUtils.deleteDirectory(new File(dir, "sub2"));
            FileUtils.touch(new File(dir, "empty"));
            String[] left = dir.list();
            Arrays.sort(left);
            System.out.println(Arrays.toString(left) + " " + FileUtils.byteCountToDisplaySize(123456789L) + " "
                               + FilenameUtils.wildcardMatch("report-2024.csv", "report-*.csv"));
            try {
                FileUtils.readFileToString(new File(dir, "missing.txt"), StandardCharsets.UTF_8);
            } catch (IOException e) {
                System.out.println(e.getClass().getSimpleName() + " " + e.getMessage().replace(dir.getPath(), "DIR"));
            }
        } finally {
            FileUtils.deleteDirectory(dir);
        }
        System.out.println("deleted " + !dir.exists());
        byte[] withBom = {(byte) 0xEF, (byte) 0xBB, (byte) 0xBF, 'h', 'i'};
        try (InputStream in = new BOMInputStream(new ByteArrayInputStream(withBom))) {
            System.out.println(IOUtils.toString(in, StandardCharsets.UTF_8));
        }
        ByteArrayOutputStream a = new ByteArrayOutputStream();
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        try (TeeOutputStream tee = new TeeOutputStream(a, b)) {
            IOUtils.copy(new StringReader("tee text"), tee, StandardCharsets.UTF_8);
        }
        System.out.println(a + "|" + b + " " + IOUtils.readLines(new StringReader("l1\r\nl2\nl3")) + " "
                           + IOUtils.contentEquals(new ByteArrayInputStream(new byte[] {1}), new ByteArrayInputStream(new byte[] {1})));
    }

    static void builders() throws Exception {
        Person ann = new Person("Ann", 31, 4.5, new Address("Oslo", 150), "a", "b");
        Person ann2 = new Person("Ann", 31, 4.5, new Address("Rome", 100), "a", "b");
        Person bob = new Person("Bob", 25, 3.0, null);
        System.out.println(ann);
        System.out.println(ann.equals(ann2) + " " + (ann.hashCode() == ann2.hashCode()) + " " + ann.equals(bob) + " " + ann.compareTo(bob)
                           + " " + bob.compareTo(ann));
        System.out.println(new ReflectionToStringBuilder(ann, ToStringStyle.JSON_STYLE).setExcludeFieldNames("address").toString());
        System.out.println(ReflectionToStringBuilder.toString(ann.address, ToStringStyle.NO_CLASS_NAME_STYLE) + " "
                           + new ToStringBuilder(bob, ToStringStyle.SIMPLE_STYLE).append("name", bob.name).append(bob.tags).toString());
        System.out.println(ToStringBuilder.reflectionToString(new Address("Kyiv", 1), ToStringStyle.MULTI_LINE_STYLE)
                           .replaceAll("@[0-9a-f]+", "@HASH"));
        System.out.println(FieldUtils.readField(ann, "age", true) + " " + FieldUtils.readDeclaredField(ann.address, "city", true) + " "
                           + MethodUtils.invokeMethod(ann, "greet", new Object[] {"Cy", 2}) + " " + FieldUtils.getAllFieldsList(Person.class).size());
        try {
            MethodUtils.invokeMethod(ann, "missing");
        } catch (NoSuchMethodException e) {
            System.out.println(e.getMessage());
        }
        Exception wrapped = new RuntimeException("outer", new IOException("inner", new IllegalStateException("root")));
        System.out.println(ExceptionUtils.getRootCause(wrapped) + " | " + ExceptionUtils.getRootCauseMessage(wrapped) + " | "
                           + ExceptionUtils.getThrowableCount(wrapped) + " | " + ExceptionUtils.indexOfType(wrapped, IOException.class));
        String trace = ExceptionUtils.getStackTrace(wrapped);
        System.out.println(trace.split("\n")[0] + " / " + trace.contains("Caused by: java.io.IOException: inner"));
    }

    static void text() {
        System.out.println(StringEscapeUtils.escapeHtml4("<a href=\"x\">Tom & Jérôme</a>") + " " + StringEscapeUtils.escapeJava("tab\t\"q\"\n\u00e9")
                           + " " + StringEscapeUtils.unescapeXml("&lt;&#65;&gt;") + " " + StringEscapeUtils.escapeCsv("a,b"));
        System.out.println(WordUtils.wrap("The quick brown fox jumps over the lazy dog", 12) .replace("\n", "|") + " "
                           + WordUtils.capitalizeFully("hELLO wORLD") + " " + WordUtils.initials("Java Virtual Machine") + " "
                           + StringUtils.capitalize("word") + " " + StringUtils.swapCase("AbC") + " " + StringUtils.center("x", 5, '*'));
        System.out.println(StringUtils.getLevenshteinDistance("kitten", "sitting") + " " + StringUtils.getJaroWinklerDistance("martha", "marhta")
                           + " " + StringUtils.splitByCharacterTypeCamelCase("parseHTTPResponse42") .length + " "
                           + Arrays.toString(StringUtils.splitByCharacterTypeCamelCase("parseHTTPResponse42")) + " "
                           + StringUtils.stripAccents("Ærøskøbing café") + " " + StringUtils.normalizeSpace("  a   b \t c "));
        System.out.println(RandomStringUtils.randomAlphanumeric(12).length() + " " + SystemUtils.IS_OS_LINUX + " "
                           + StringUtils.defaultIfBlank(" ", "blank") + " " + StringUtils.wrap("q", "'") + " "
                           + StringUtils.abbreviateMiddle("abcdefghijkl", "..", 8));
        long t = 1234567890123L;
        System.out.println(DateFormatUtils.formatUTC(t, DateFormatUtils.ISO_8601_EXTENDED_DATETIME_TIME_ZONE_FORMAT.getPattern()) + " "
                           + FastDateFormat.getInstance("EEE, d MMM yyyy HH:mm:ss Z", java.util.TimeZone.getTimeZone("GMT"), java.util.Locale.US)
                               .format(new Date(t)) + " " + DurationFormatUtils.formatDuration(93784005L, "d'd' HH:mm:ss.SSS") + " "
                           + DurationFormatUtils.formatDurationWords(93784005L, true, true));
    }

    static void maths() {
        double[] xs = {2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0};
        double[] ys = {1.0, 3.0, 2.0, 5.0, 4.0, 6.0, 8.0, 9.5};
        DescriptiveStatistics d = new DescriptiveStatistics(xs);
        System.out.println(d.getMean() + " " + d.getStandardDeviation() + " " + d.getPercentile(50) + " " + d.getSkewness() + " "
                           + d.getKurtosis() + " " + d.getGeometricMean());
        SummaryStatistics s = new SummaryStatistics();
        for (double y : ys) s.addValue(y);
        System.out.println(s.getMax() + " " + s.getVariance() + " " + Precision.round(new PearsonsCorrelation().correlation(xs, ys), 6));
        RealMatrix m = new Array2DRowRealMatrix(new double[][] {{4, 1, 2}, {1, 3, 0}, {2, 0, 5}});
        LUDecomposition lu = new LUDecomposition(m);
        System.out.println(Precision.round(lu.getDeterminant(), 9) + " " + lu.getSolver().solve(new ArrayRealVector(new double[] {7, 4, 7})) + " "
                           + m.multiply(m).getRow(0)[0] + " " + m.transpose().equals(m));
        double[] eig = new EigenDecomposition(m).getRealEigenvalues();
        Arrays.sort(eig);
        for (int i = 0; i < eig.length; i++) eig[i] = Precision.round(eig[i], 8);
        NormalDistribution n = new NormalDistribution(0, 1);
        System.out.println(Arrays.toString(eig) + " " + Precision.round(n.cumulativeProbability(1.96), 10) + " "
                           + Precision.round(n.inverseCumulativeProbability(0.975), 10) + " " + String.format("%.6e", n.density(0.5)));
    }
}
