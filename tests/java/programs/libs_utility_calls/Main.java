import java.util.*;
import java.util.function.*;
import org.apache.commons.collections4.*;
import org.apache.commons.collections4.map.*;
import org.apache.commons.collections4.list.*;
import org.apache.commons.collections4.bidimap.*;
import org.apache.commons.collections4.multimap.*;
import org.apache.commons.collections4.iterators.*;
import org.apache.commons.collections4.comparators.*;
import org.apache.commons.collections4.functors.*;
import org.apache.commons.lang3.*;
import org.apache.commons.lang3.text.WordUtils;
import org.apache.commons.lang3.time.*;
import org.apache.commons.lang3.tuple.*;
import org.apache.commons.lang3.mutable.*;
import org.apache.commons.lang3.concurrent.*;
import com.google.common.collect.*;
import com.google.common.base.*;
import com.google.common.primitives.*;
import com.google.common.math.*;
import com.google.common.net.*;
import com.google.common.io.*;

/** Utility calls of everyday code: ordered and bidirectional maps, comparators, text escaping, dates, guava helpers. */
public class Main {
    static void p(Object s) { System.out.println(s); }
    interface Call { Object run() throws Exception; }
    static void t(String label, Call c) {
        try { p(label + ": " + c.run()); } catch (Throwable e) { p(label + ": " + e); }
    }
    public static void main(String[] a) throws Exception {
        t("lom", () -> { ListOrderedMap<String,Integer> m = new ListOrderedMap<>(); m.put("b",1); m.put("a",2); m.put(0, "z", 3); return m + " " + m.indexOf("a") + " " + m.asList(); });
        t("lru", () -> { LRUMap<Integer,String> m = new LRUMap<>(3); for (int i = 0; i < 5; i++) { m.put(i, "v" + i); m.get(2); } return m + " " + m.isFull() + " " + m.maxSize(); });
        t("dualtree", () -> { DualTreeBidiMap<String,Integer> m = new DualTreeBidiMap<>(); m.put("x", 3); m.put("y", 1); m.put("z", 3); return m + " " + m.inverseBidiMap() + " " + m.getKey(1); });
        t("setuniq", () -> { SetUniqueList<String> l = SetUniqueList.setUniqueList(new ArrayList<>()); l.add("a"); l.add("b"); l.add("a"); l.add(0, "b"); return l; });
        t("treelist", () -> { TreeList<Integer> l = new TreeList<>(); for (int i = 0; i < 10; i++) l.add(i / 2, i); return l; });
        t("multival", () -> { ArrayListValuedHashMap<String,Integer> m = new ArrayListValuedHashMap<>(); m.put("a",1); m.put("a",2); m.put("b",3); return m.get("a") + " " + m.size() + " " + m.keys().getCount("a") + " " + new TreeMap<>(m.asMap()); });
        t("collate", () -> CollectionUtils.collate(Arrays.asList(1,4,7), Arrays.asList(2,3,8)));
        t("perms", () -> CollectionUtils.permutations(Arrays.asList(1,2,3)));
        t("card", () -> new TreeMap<>(CollectionUtils.getCardinalityMap(Arrays.asList("a","b","a"))));
        t("disj", () -> CollectionUtils.disjunction(Arrays.asList(1,2,2,3), Arrays.asList(2,3,4)));
        t("chain cmp", () -> { List<String> l = new ArrayList<>(Arrays.asList("bb","a","ccc","b")); l.sort(ComparatorUtils.chainedComparator(new ComparableComparator<String>() { public int compare(String x, String y) { return x.length() - y.length(); } }, ComparatorUtils.reversedComparator(ComparatorUtils.<String>naturalComparator()))); return l; });
        t("fixedorder", () -> { FixedOrderComparator<String> c = new FixedOrderComparator<>("z","y","x"); List<String> l = new ArrayList<>(Arrays.asList("x","z","y")); l.sort(c); try { c.compare("q", "x"); } catch (IllegalArgumentException e) { return l + " " + e.getMessage(); } return l; });
        t("transformer", () -> IteratorUtils.toList(IteratorUtils.transformedIterator(Arrays.asList(1,2,3).iterator(), x -> x * 10)));
        t("predicate", () -> CollectionUtils.select(Arrays.asList(1,2,3,4,5,6), PredicateUtils.andPredicate(x -> x % 2 == 0, x -> x > 2)));
        t("invoker", () -> InvokerTransformer.invokerTransformer("toUpperCase").transform("abc"));
        t("instantiate", () -> InstantiateFactory.instantiateFactory(StringBuilder.class, new Class[]{String.class}, new Object[]{"q"}).create().append("!"));
        t("perm iter", () -> { List<List<Integer>> out = new ArrayList<>(); new PermutationIterator<>(Arrays.asList(1,2,3)).forEachRemaining(out::add); return out; });
        t("wordutils", () -> WordUtils.wrap("The quick brown fox jumps over the lazy dog", 10, "|", true) + " " + WordUtils.capitalizeFully("hELLO wORLD") + " " + WordUtils.initials("Ben John Lee"));
        t("stringutils", () -> StringUtils.abbreviate("abcdefghijkl", 6) + " " + StringUtils.center("x", 5, '*') + " " + StringUtils.getLevenshteinDistance("kitten", "sitting") + " " + StringUtils.getJaroWinklerDistance("martha","marhta") + " " + StringUtils.difference("abcde", "abxyz") + " " + StringUtils.wrap("a", "'") + " " + StringUtils.splitByCharacterTypeCamelCase("fooBarBAZ2x").length);
        t("escape", () -> StringEscapeUtils.escapeJava("tab\t\"q\" \u00e9\u2028") + " " + StringEscapeUtils.escapeHtml4("<a href=\"x\">\u00e9&</a>") + " " + StringEscapeUtils.unescapeXml("&lt;&#x41;&amp;") + " " + StringEscapeUtils.escapeCsv("a,b\"c") + " " + StringEscapeUtils.escapeJson("/x\n"));
        t("pair", () -> Pair.of("a", 1) + " " + ImmutableTriple.of(1, 2, 3) + " " + MutablePair.of("x", 2).compareTo(MutablePair.of("x", 3)) + " " + Pair.of("k", "v").toString("%1$s->%2$s"));
        t("mutable", () -> { MutableInt i = new MutableInt(5); i.add(3); return i + " " + i.getAndIncrement() + " " + i + " " + new MutableDouble(1.5).compareTo(new MutableDouble(2)); });
        t("arrayutils", () -> Arrays.toString(ArrayUtils.removeAllOccurences(new int[]{1,2,1,3}, 1)) + " " + ArrayUtils.toString(ArrayUtils.subarray(new String[]{"a","b","c"}, 1, 5)) + " " + ArrayUtils.indexesOf(new int[]{1,2,1}, 1));
        t("numberutils", () -> org.apache.commons.lang3.math.NumberUtils.createNumber("0x1F") + " " + org.apache.commons.lang3.math.NumberUtils.createNumber("1.5e3") + " " + org.apache.commons.lang3.math.NumberUtils.createNumber("12345678901234567890") + " " + org.apache.commons.lang3.math.NumberUtils.isCreatable("1e") + " " + org.apache.commons.lang3.math.NumberUtils.createNumber("1.1f").getClass().getSimpleName());
        t("charset", () -> CharSetUtils.squeeze("aabbccdd", "a-c") + " " + CharSetUtils.count("hello", "l-o") + " " + CharSetUtils.delete("hello", "el"));
        t("random seeded", () -> { Random r = new Random(5); return RandomStringUtils.random(8, 0, 0, true, true, null, r) + " " + RandomStringUtils.random(5, 0, 0, false, false, "abc".toCharArray(), r); });
        t("stopwatch", () -> { StopWatch sw = new StopWatch(); try { sw.split(); } catch (IllegalStateException e) { return e.getMessage(); } return "x"; });
        t("dfu", () -> DurationFormatUtils.formatDurationWords(93784000L, true, true) + " | " + DurationFormatUtils.formatPeriod(0L, 100000000000L, "y'y' M'm' d'd' H:mm") + " | " + DurationFormatUtils.formatDurationISO(3723004L));
        t("fdf", () -> FastDateFormat.getInstance("EEEE dd MMMM yyyy HH:mm:ss.SSS zzzz Z XXX", TimeZone.getTimeZone("America/New_York"), Locale.US).format(1700000000123L));
        t("fdp", () -> FastDateFormat.getInstance("yyyy-MM-dd'T'HH:mm:ssZ", TimeZone.getTimeZone("UTC"), Locale.US).parse("2024-03-10T07:30:00+0530").getTime());
        t("lazy init", () -> { LazyInitializer<String> li = new LazyInitializer<String>() { protected String initialize() { return "made"; } }; return li.get() + " " + (li.get() == li.get()); });
        t("constant", () -> ConcurrentUtils.constantFuture(5).get() + " " + ConcurrentUtils.extractCause(new java.util.concurrent.ExecutionException(new java.io.IOException("io"))));
        t("guava ints", () -> Ints.join("-", 1, 2, 3) + " " + Ints.tryParse("12a") + " " + UnsignedInts.toString(-1) + " " + UnsignedLongs.toString(-1L, 16) + " " + Chars.asList('a','b') + " " + Bytes.indexOf(new byte[]{1,2,3}, new byte[]{2,3}));
        t("guava math", () -> IntMath.binomial(30, 12) + " " + LongMath.factorial(20) + " " + BigIntegerMath.factorial(25) + " " + IntMath.log2(1000, java.math.RoundingMode.CEILING) + " " + DoubleMath.roundToLong(2.5, java.math.RoundingMode.HALF_EVEN) + " " + IntMath.sqrt(17, java.math.RoundingMode.FLOOR) + " " + LongMath.isPrime(1000000007L) + " " + Stats.of(1, 2, 3, 4).populationVariance());
        t("guava checked", () -> IntMath.checkedMultiply(1 << 20, 1 << 12));
        t("hostandport", () -> HostAndPort.fromString("[::1]:8080").getHost() + " " + HostAndPort.fromString("example.com").withDefaultPort(80) + " " + InternetDomainName.from("www.foo.co.uk").topPrivateDomain() + " " + InetAddresses.toAddrString(InetAddresses.forString("2001:db8:0:0:0:0:0:1")) + " " + MediaType.parse("text/html; charset=UTF-8").charset().get() + " " + UrlEscapers.urlFormParameterEscaper().escape("a b&c=\u00e9"));
        t("splitter", () -> Splitter.on(',').trimResults().omitEmptyStrings().withKeyValueSeparator('=').split("a=1, b=2,,c=3") + " " + Splitter.fixedLength(3).splitToList("abcdefgh") + " " + CaseFormat.UPPER_UNDERSCORE.to(CaseFormat.LOWER_CAMEL, "HELLO_BIG_WORLD") + " " + CharMatcher.javaDigit().retainFrom("a1b2c3") + " " + Strings.commonPrefix("interstellar", "internet"));
        t("basencoding", () -> BaseEncoding.base32().encode("hello".getBytes()) + " " + BaseEncoding.base16().lowerCase().withSeparator(":", 2).encode(new byte[]{1, (byte)0xAB, 0x7f}) + " " + Arrays.toString(BaseEncoding.base64Url().decode("aGk_")) );
        t("table", () -> { TreeBasedTable<String,Integer,String> tb = TreeBasedTable.create(); tb.put("r2", 1, "a"); tb.put("r1", 2, "b"); tb.put("r1", 1, "c"); return tb + " " + tb.column(1) + " " + Tables.transpose(tb); });
        t("rangemap", () -> { RangeMap<Integer,String> rm = TreeRangeMap.create(); rm.put(com.google.common.collect.Range.closed(1, 10), "a"); rm.put(com.google.common.collect.Range.open(3, 6), "b"); return rm + " " + rm.get(4) + " " + rm.getEntry(6); });
        t("multiset", () -> { Multiset<String> ms = ImmutableMultiset.of("a","b","a","c","a"); return Multisets.copyHighestCountFirst(ms) + " " + ms.entrySet(); });
        t("sortedmultimap", () -> { ListMultimap<String,Integer> m = MultimapBuilder.treeKeys().arrayListValues().build(); m.put("b", 2); m.put("a", 1); m.put("b", 0); return m + " " + Multimaps.invertFrom(m, ArrayListMultimap.create()) + " " + Multimaps.index(Arrays.asList("aa","b","cc"), String::length); });
        t("cartesian", () -> Lists.cartesianProduct(Arrays.asList(1,2), Arrays.asList("x","y")) + " " + Sets.powerSet(ImmutableSet.of(1,2,3)) + " " + Collections2.orderedPermutations(Arrays.asList(2,1,2)));
        t("minmaxpq", () -> { MinMaxPriorityQueue<Integer> q = MinMaxPriorityQueue.maximumSize(3).create(Arrays.asList(5,1,9,3,7)); return q.peekFirst() + " " + q.peekLast() + " " + q.size(); });
        t("evicting", () -> { EvictingQueue<Integer> q = EvictingQueue.create(2); q.add(1); q.add(2); q.add(3); return q + " " + q.remainingCapacity(); });
        t("interner", () -> Interners.newWeakInterner().intern(new String("x")).equals("x"));
        t("files", () -> Files.getFileExtension("a/b.tar.gz") + " " + Files.getNameWithoutExtension("a/b.tar.gz") + " " + Files.simplifyPath("/a/./b/../c//d/"));
        t("charstreams", () -> CharStreams.toString(new java.io.StringReader("abc\ndef")) + " " + ByteStreams.toByteArray(new java.io.ByteArrayInputStream(new byte[]{1,2})).length + " " + CharSource.wrap("l1\nl2\r\nl3").readLines() + " " + ByteSource.wrap("hi".getBytes()).hash(com.google.common.hash.Hashing.crc32()));
    }
}
