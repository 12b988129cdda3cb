import org.jsoup.Jsoup;
import org.jsoup.nodes.*;
import org.jsoup.select.Elements;
import org.yaml.snakeyaml.*;
import org.apache.commons.compress.archivers.tar.*;
import org.apache.commons.compress.archivers.zip.*;
import org.apache.commons.compress.compressors.gzip.*;
import org.apache.commons.compress.compressors.bzip2.*;
import org.apache.commons.codec.binary.*;
import org.apache.commons.codec.digest.DigestUtils;
import org.apache.commons.codec.language.*;
import org.apache.commons.text.*;
import org.apache.commons.text.similarity.*;
import com.beust.jcommander.*;
import java.io.*;
import java.nio.charset.StandardCharsets;
import java.util.*;

public class Main {
  public static class Args {
    @Parameter(names = {"-v", "--verbose"}, description = "Verbose") boolean verbose;
    @Parameter(names = "-n", description = "Count") int n = 1;
    @Parameter(names = "--name", required = true) String name;
    @Parameter(description = "files") List<String> files = new ArrayList<>();
  }
  public static class Bean { private String title; private int year; private List<String> tags;
    public String getTitle() { return title; } public void setTitle(String t) { title = t; }
    public int getYear() { return year; } public void setYear(int y) { year = y; }
    public List<String> getTags() { return tags; } public void setTags(List<String> t) { tags = t; } }

  public static void main(String[] argv) throws Exception {
    Document doc = Jsoup.parse("<html><head><title>T &amp; Q</title></head><body><div id=main class='a b'><p>One <b>two</b></p><p class=x>Three<br>four</p><a href='/rel?q=1&amp;r=2'>link</a><ul><li>1<li>2<li>3</ul><table><tr><td>c1<td>c2</table><script>var x = 1 < 2;</script></div>", "http://example.com/base/");
    System.out.println(doc.title() + " | " + doc.select("p").size() + " | " + doc.select("div#main > p.x").text() + " | " + doc.select("a").first().absUrl("href"));
    Elements lis = doc.select("ul li:nth-child(2n+1)");
    System.out.println(lis.eachText() + " " + doc.select("td").eachText() + " " + doc.getElementById("main").classNames());
    doc.select("b").wrap("<i></i>"); doc.select("p.x").attr("data-k", "v\"q").addClass("y");
    doc.outputSettings().prettyPrint(false);
    System.out.println(doc.body().html());
    System.out.println(Jsoup.clean("<p onclick='x()'>ok <script>bad()</script><a href='javascript:x'>l</a></p>", org.jsoup.safety.Safelist.basic()));

    Yaml yaml = new Yaml();
    Map<String, Object> y = yaml.load("name: test\nlist: [1, 2.5, true, null, '3']\nnested:\n  a: {b: c}\n  d: |\n    line1\n    line2\ndate: 2020-01-02\n");
    System.out.println(new TreeMap<>(y).keySet() + " " + y.get("list") + " " + ((Map<?, ?>) y.get("nested")).get("d").toString().replace("\n", "\\n") + " " + y.get("date").getClass().getSimpleName());
    DumperOptions opts = new DumperOptions(); opts.setDefaultFlowStyle(DumperOptions.FlowStyle.BLOCK);
    Map<String, Object> out = new LinkedHashMap<>(); out.put("k", Arrays.asList("a", "b")); out.put("n", 3); out.put("s", "multi\nline"); out.put("q", "yes");
    System.out.print(new Yaml(opts).dump(out));
    Bean bean = new Yaml(new org.yaml.snakeyaml.constructor.Constructor(Bean.class, new LoaderOptions())).load("title: Dune\nyear: 1965\ntags: [sf, classic]\n");
    System.out.println(bean.getTitle() + " " + bean.getYear() + " " + bean.getTags());

    ByteArrayOutputStream tarBytes = new ByteArrayOutputStream();
    try (TarArchiveOutputStream tar = new TarArchiveOutputStream(new GzipCompressorOutputStream(tarBytes))) {
      tar.setLongFileMode(TarArchiveOutputStream.LONGFILE_POSIX);
      for (String n : new String[]{"a.txt", "dir/b.txt", "very/long/" + String.join("", Collections.nCopies(30, "name")) + ".txt"}) {
        byte[] data = ("content of " + n).getBytes(StandardCharsets.UTF_8);
        TarArchiveEntry e = new TarArchiveEntry(n); e.setSize(data.length); e.setModTime(0L);
        tar.putArchiveEntry(e); tar.write(data); tar.closeArchiveEntry();
      }
    }
    try (TarArchiveInputStream tin = new TarArchiveInputStream(new GzipCompressorInputStream(new ByteArrayInputStream(tarBytes.toByteArray())))) {
      TarArchiveEntry e;
      while ((e = tin.getNextTarEntry()) != null) { byte[] b = new byte[(int) e.getSize()]; org.apache.commons.compress.utils.IOUtils.readFully(tin, b); System.out.println("tar " + e.getName().length() + " " + new String(b, StandardCharsets.UTF_8).length()); }
    }
    ByteArrayOutputStream bz = new ByteArrayOutputStream();
    byte[] text = String.join(" ", Collections.nCopies(2000, "lorem ipsum dolor")).getBytes(StandardCharsets.US_ASCII);
    try (BZip2CompressorOutputStream o = new BZip2CompressorOutputStream(bz)) { o.write(text); }
    ByteArrayOutputStream back = new ByteArrayOutputStream();
    try (BZip2CompressorInputStream i = new BZip2CompressorInputStream(new ByteArrayInputStream(bz.toByteArray()))) { byte[] buf = new byte[4096]; int n; while ((n = i.read(buf)) > 0) back.write(buf, 0, n); }
    System.out.println("bzip2 " + text.length + " -> " + bz.size() + " -> " + Arrays.equals(text, back.toByteArray()));
    ByteArrayOutputStream zb = new ByteArrayOutputStream();
    try (ZipArchiveOutputStream z = new ZipArchiveOutputStream(zb)) {
      ZipArchiveEntry e = new ZipArchiveEntry("ünï.txt"); z.putArchiveEntry(e); z.write(text); z.closeArchiveEntry();
    }
    try (ZipArchiveInputStream zin = new ZipArchiveInputStream(new ByteArrayInputStream(zb.toByteArray()))) {
      ZipArchiveEntry e = zin.getNextZipEntry(); System.out.println("zip " + e.getName() + " " + org.apache.commons.compress.utils.IOUtils.toByteArray(zin).length);
    }

    System.out.println(org.apache.commons.codec.binary.Base64.encodeBase64String("hello world".getBytes()) + " " + Hex.encodeHexString("hi".getBytes()) + " " + DigestUtils.sha256Hex("abc") + " " + DigestUtils.md5Hex("abc"));
    System.out.println(new Soundex().encode("Robert") + " " + new Metaphone().encode("Thompson") + " " + new DoubleMetaphone().doubleMetaphone("Schmidt") + " " + new String(Base32.class.newInstance().encode("ab".getBytes())));

    Map<String, String> vals = new HashMap<>(); vals.put("animal", "fox"); vals.put("target", "dog");
    System.out.println(new StringSubstitutor(vals).replace("The ${animal} jumped over the ${target} ${missing:-default}."));
    System.out.println(WordUtils.wrap("The quick brown fox jumps over the lazy dog", 12, "\n", true).replace("\n", "|") + " " + WordUtils.capitalizeFully("hELLO wORLD") + " " + StringEscapeUtils.escapeJson("a\"b\\c\n") + " " + StringEscapeUtils.escapeHtml4("<é&>"));
    System.out.println(new LevenshteinDistance().apply("kitten", "sitting") + " " + new JaroWinklerSimilarity().apply("martha", "marhta") + " " + new CosineSimilarity().cosineSimilarity(Collections.singletonMap("a", 1), Collections.singletonMap("a", 2)));
    System.out.println(CaseUtils.toCamelCase("to camel case", false, ' ') + " " + new RandomStringGenerator.Builder().withinRange('a', 'a').build().generate(3));

    Args a = new Args();
    JCommander jc = JCommander.newBuilder().addObject(a).programName("tool").build();
    jc.parse("-v", "--name", "x y", "-n", "5", "f1", "f2");
    System.out.println(a.verbose + " " + a.n + " " + a.name + " " + a.files);
    try { JCommander.newBuilder().addObject(new Args()).build().parse("-n", "notanumber"); } catch (ParameterException e) { System.out.println("PE: " + e.getMessage()); }
    try { JCommander.newBuilder().addObject(new Args()).build().parse("-v"); } catch (ParameterException e) { System.out.println("PE: " + e.getMessage()); }
    StringBuilder usage = new StringBuilder(); jc.usage(usage); System.out.print(usage);
  }
}
