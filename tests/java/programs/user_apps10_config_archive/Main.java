import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.StringReader;
import java.io.StringWriter;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.Base64;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;
import java.util.UUID;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.zip.CRC32;
import java.util.zip.ZipEntry;
import java.util.zip.ZipInputStream;
import java.util.zip.ZipOutputStream;

/**
 * A deployment tool: it writes a service's settings as a properties file (keys and values that need
 * escapes), reads them back, derives ids and tokens (UUID, Base64), fills templates with regex, and
 * packs everything into a zip which it lists and unpacks again.
 */
public class Main {
    public static void main(String[] args) throws Exception {
        Properties p = new Properties();
        p.setProperty("db.url", "jdbc:demo://host:5432/app?x=1&y=2");
        p.setProperty("key with spaces", "value with  spaces ");
        p.setProperty(" lead", " leading blank");
        p.setProperty("colon:equals=hash#bang!", "a=b:c #d !e");
        p.setProperty("unicode", "caf\u00e9 \u20ac \u4e2d \ud83d\ude00");
        p.setProperty("controls", "tab\there\nnew line\rcr\fff\\back");
        p.setProperty("empty", "");
        p.setProperty("", "empty key");
        // store: the date comment line and the order of a Hashtable vary, so print them masked and sorted
        StringWriter w = new StringWriter();
        p.store(w, "deploy settings\nsecond line #with hash\r\n!bang and caf\u00e9");
        String[] lines = w.toString().split("\n", -1);
        System.out.println(lines[0] + "|" + lines[1] + "|" + lines[2]);
        System.out.println("date comment: " + lines[3].matches("#[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d [A-Z]{2,5} \\d{4}"));
        String[] entries = Arrays.copyOfRange(lines, 4, lines.length);
        Arrays.sort(entries);
        for (String e : entries) {
            System.out.println("[" + e + "]");
        }
        Properties back = new Properties();
        back.load(new StringReader(w.toString()));
        System.out.println("round trip " + back.equals(p));
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        p.store(bytes, null);
        String latin = new String(bytes.toByteArray(), StandardCharsets.ISO_8859_1);
        String[] blines = latin.split("\n");
        Arrays.sort(blines, 1, blines.length);
        System.out.println(String.join("|", Arrays.copyOfRange(blines, 1, blines.length)));
        Properties fromBytes = new Properties();
        fromBytes.load(new ByteArrayInputStream(bytes.toByteArray()));
        System.out.println("bytes round trip " + fromBytes.equals(p));

        // loading hand-written files: continuation lines, comments, odd separators
        Properties hand = new Properties();
        hand.load(new StringReader("# comment\n! other comment\n  a = 1\nb:2\nc 3\nd\\\n   continued \\\n  more\n"
                                   + "e=\\u0041\\t\\z\nf\\ g=h\\=i\n\\#notcomment=x\ntrailing=back\\\n\nlast\n  \n"
                                   + "multi=a\\\r\n  b\r\nw = \\ lead"));
        for (Map.Entry<Object, Object> e : new TreeMap<Object, Object>(hand).entrySet()) {
            System.out.println("<" + e.getKey() + "> = <" + e.getValue() + ">");
        }
        try {
            new Properties().load(new StringReader("bad=\\u00G1"));
        } catch (IllegalArgumentException e) {
            System.out.println("IllegalArgumentException " + e.getMessage());
        }
        Properties defaults = new Properties();
        defaults.setProperty("timeout", "30");
        Properties withDefaults = new Properties(defaults);
        withDefaults.setProperty("retries", "3");
        System.out.println(withDefaults.getProperty("timeout") + " " + withDefaults.get("timeout") + " "
                           + new TreeMap<Object, Object>(withDefaults) + " "
                           + new java.util.TreeSet<String>(withDefaults.stringPropertyNames()));
        ByteArrayOutputStream xml = new ByteArrayOutputStream();
        Properties small = new Properties();
        small.setProperty("k", "<v & \"q\">");
        small.storeToXML(xml, "c<1>", "UTF-8");
        System.out.print(xml.toString("UTF-8"));
        Properties fromXml = new Properties();
        fromXml.loadFromXML(new ByteArrayInputStream(xml.toByteArray()));
        System.out.println(fromXml);

        // ids and tokens
        UUID fixed = new UUID(0x123456789abcdef0L, 0xfedcba9876543210L);
        UUID named = UUID.nameUUIDFromBytes("service-a".getBytes(StandardCharsets.UTF_8));
        UUID parsed = UUID.fromString("1-2-3-4-5");
        System.out.println(fixed + " v" + fixed.version() + " variant " + fixed.variant() + " | " + named + " v"
                           + named.version() + " variant " + named.variant() + " | " + parsed + " "
                           + fixed.compareTo(parsed) + " " + fixed.hashCode() + " " + named.hashCode());
        UUID random = UUID.randomUUID();
        System.out.println("random v" + random.version() + " variant " + random.variant() + " "
                           + random.toString().matches("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
        for (String bad : new String[] {"1-2-3-4", "1-2-3-4-5-6", "123456789-1-1-1-1"}) {
            try {
                System.out.println(UUID.fromString(bad));
            } catch (IllegalArgumentException e) {
                System.out.println("IllegalArgumentException " + e.getMessage());
            }
        }
        try {
            fixed.timestamp();
        } catch (UnsupportedOperationException e) {
            System.out.println("UnsupportedOperationException " + e.getMessage());
        }
        byte[] secret = "s3cr\u00e9t?>>~".getBytes(StandardCharsets.UTF_8);
        String basic = Base64.getEncoder().encodeToString(secret);
        String url = Base64.getUrlEncoder().withoutPadding().encodeToString(secret);
        String mime = Base64.getMimeEncoder().encodeToString(new byte[100]);
        String mime2 = Base64.getMimeEncoder(10, "*".getBytes()).encodeToString(secret);
        System.out.println(basic + " " + url + " " + mime.length() + " " + mime.contains("\r\n") + " " + mime2);
        System.out.println(new String(Base64.getDecoder().decode(basic), StandardCharsets.UTF_8) + " "
                           + new String(Base64.getUrlDecoder().decode(url), StandardCharsets.UTF_8) + " "
                           + Base64.getMimeDecoder().decode("QU\r\nJD!!RA==").length);
        for (String bad : new String[] {"QUJ", "QUJD=", "QU*D", "QUJDRA=", "QUJDRA==QQ=="}) {
            try {
                System.out.println(Arrays.toString(Base64.getDecoder().decode(bad)));
            } catch (IllegalArgumentException e) {
                System.out.println("IllegalArgumentException " + e.getMessage());
            }
        }

        // templates
        String template = "Hello ${user}, your id is ${id}; ${missing} stays, $${escaped} too. Price: $5";
        Map<String, String> vars = new TreeMap<String, String>();
        vars.put("user", "O'Brien $1");
        vars.put("id", named.toString().substring(0, 8));
        Matcher m = Pattern.compile("(?<!\\$)\\$\\{(\\w+)\\}").matcher(template);
        StringBuffer sb = new StringBuffer();
        while (m.find()) {
            String v = vars.get(m.group(1));
            m.appendReplacement(sb, v == null ? "$0" : Matcher.quoteReplacement(v));
        }
        m.appendTail(sb);
        System.out.println(sb);
        System.out.println("a1b22c333".replaceAll("(\\d)(\\d*)", "<$2|$1>") + " " + "x.y.z".split("\\.", 2).length
                           + " " + Arrays.toString(",a,,b,,".split(",")) + " " + Arrays.toString("boo:and:foo".split("o", -1))
                           + " " + "AbCd".replaceAll("(?i)[a-c]", "_") + " " + Pattern.matches("(\\w+)@(\\w+)\\.com", "me@site.com"));
        Matcher dates = Pattern.compile("(?<y>\\d{4})-(?<m>\\d\\d)").matcher("from 2023-04 to 2024-11.");
        while (dates.find()) {
            System.out.print(dates.group("m") + "/" + dates.group("y") + "@" + dates.start() + "-" + dates.end("m") + " ");
        }
        System.out.println(Pattern.compile("\\s*[,;]\\s*").splitAsStream("a , b;c ;; d").collect(
                java.util.stream.Collectors.toList()) + " " + Pattern.quote("1+1=2") + " " + "tab\there".matches(".*\\t.*"));
        try {
            Pattern.compile("(unclosed[");
        } catch (java.util.regex.PatternSyntaxException e) {
            System.out.println(e.getDescription() + " at " + e.getIndex());
        }

        // the archive
        ByteArrayOutputStream zipBytes = new ByteArrayOutputStream();
        ZipOutputStream zip = new ZipOutputStream(zipBytes);
        zip.setComment("release 1.0");
        zip.putNextEntry(new ZipEntry("conf/"));
        zip.closeEntry();
        ZipEntry settings = new ZipEntry("conf/settings.properties");
        settings.setTime(1700000000000L);
        settings.setComment("settings");
        zip.putNextEntry(settings);
        // the entries without the comments: the date line would change the checksum from run to run
        zip.write(String.join("\n", entries).getBytes(StandardCharsets.ISO_8859_1));
        zip.closeEntry();
        byte[] stored = "stored as is, twice: stored as is".getBytes(StandardCharsets.US_ASCII);
        CRC32 crc = new CRC32();
        crc.update(stored);
        ZipEntry plain = new ZipEntry("notes/\u00fcber.txt");
        plain.setMethod(ZipEntry.STORED);
        plain.setSize(stored.length);
        plain.setCrc(crc.getValue());
        zip.putNextEntry(plain);
        zip.write(stored);
        zip.closeEntry();
        try {
            zip.putNextEntry(new ZipEntry("conf/"));
        } catch (java.util.zip.ZipException e) {
            System.out.println("ZipException " + e.getMessage());
        }
        zip.close();
        ZipInputStream unzip = new ZipInputStream(new ByteArrayInputStream(zipBytes.toByteArray()));
        for (ZipEntry e; (e = unzip.getNextEntry()) != null; ) {
            ByteArrayOutputStream content = new ByteArrayOutputStream();
            byte[] buf = new byte[7];
            for (int n; (n = unzip.read(buf)) > 0; ) {
                content.write(buf, 0, n);
            }
            CRC32 check = new CRC32();
            check.update(content.toByteArray());
            System.out.println(e.getName() + " dir=" + e.isDirectory() + " method=" + e.getMethod() + " size="
                               + content.size() + " crc=" + Long.toHexString(check.getValue()) + " entryCrc="
                               + (e.getCrc() == -1 ? "later" : Long.toHexString(e.getCrc())) + " "
                               + e);
        }
        unzip.close();
        System.out.println(Long.toHexString(crc.getValue()) + " " + new java.util.zip.Adler32() {
            { update(stored); }
        }.getValue());
    }
}
