import java.io.*;
import java.math.*;
import java.nio.charset.StandardCharsets;
import java.util.*;
import java.util.function.*;
import java.util.regex.*;
import java.util.stream.*;

/** Numbers, text tools and collection algorithms the way application code calls them. */
public class Main {
    static void bigNumbers() {
        BigDecimal price = new BigDecimal("19.995");
        MathContext[] contexts = {MathContext.DECIMAL32, MathContext.DECIMAL64, new MathContext(3, RoundingMode.HALF_EVEN), new MathContext(1, RoundingMode.UP), MathContext.UNLIMITED};
        for (MathContext mc : contexts) {
            String div;
            try {
                div = BigDecimal.ONE.divide(new BigDecimal(7), mc).toString();
            } catch (ArithmeticException e) {
                div = e.getMessage();
            }
            System.out.println(mc + ": 1/7 " + div + " round " + price.round(mc) + " pow " + pow(mc) + " x " + price.multiply(new BigDecimal("3.3"), mc));
        }
        BigDecimal[] vals = {new BigDecimal("2.5"), new BigDecimal("-2.5"), new BigDecimal("1.15"), new BigDecimal("-1.05"), new BigDecimal("0.005")};
        for (RoundingMode rm : RoundingMode.values()) {
            StringBuilder sb = new StringBuilder(rm + ":");
            for (BigDecimal v : vals) {
                try {
                    sb.append(' ').append(v.setScale(v.scale() - 1, rm));
                } catch (ArithmeticException e) {
                    sb.append(" !").append(e.getMessage());
                }
            }
            System.out.println(sb);
        }
        BigDecimal a = new BigDecimal("123.4500");
        System.out.println("strip " + a.stripTrailingZeros() + " plain " + new BigDecimal("1E+5").toPlainString() + " eng " + new BigDecimal("12345E-10").toEngineeringString()
                + " sci " + new BigDecimal("0.0000001") + " scale " + a.scale() + " precision " + a.precision() + " unscaled " + a.unscaledValue()
                + " equals " + a.equals(new BigDecimal("123.45")) + " compareTo " + a.compareTo(new BigDecimal("123.45")) + " hash same " + (a.hashCode() == new BigDecimal("123.45").hashCode()));
        System.out.println("divide scale " + new BigDecimal("10").divide(new BigDecimal("3"), 5, RoundingMode.HALF_UP) + " exact " + new BigDecimal("1").divide(new BigDecimal("8"))
                + " toBigInteger " + new BigDecimal("-7.9").toBigInteger() + " remainder " + new BigDecimal("10.5").remainder(new BigDecimal("3"))
                + " divideAndRemainder " + Arrays.toString(new BigDecimal("-10.5").divideAndRemainder(new BigDecimal("4"))) + " movePoint " + a.movePointLeft(5) + " " + a.movePointRight(1)
                + " double " + new BigDecimal(0.1) + " valueOf " + BigDecimal.valueOf(0.1) + " " + BigDecimal.valueOf(100, -2) + " " + new BigDecimal("1e400").doubleValue());
        try {
            new BigDecimal("1").divide(new BigDecimal("3"));
        } catch (ArithmeticException e) {
            System.out.println("non-terminating: " + e.getMessage());
        }
        try {
            new BigDecimal("12.5").intValueExact();
        } catch (ArithmeticException e) {
            System.out.println("intValueExact: " + e.getMessage());
        }
        BigInteger f = BigInteger.ONE;
        for (int i = 2; i <= 30; i++) {
            f = f.multiply(BigInteger.valueOf(i));
        }
        BigInteger m = new BigInteger("1000000007");
        System.out.println("30! " + f + " bits " + f.bitLength() + " hex " + f.toString(16) + " mod " + f.mod(m) + " modPow " + BigInteger.valueOf(3).modPow(f, m)
                + " modInverse " + BigInteger.valueOf(12345).modInverse(m) + " gcd " + f.gcd(BigInteger.valueOf(1L << 40)) + " sqrt-free root " + f.divide(BigInteger.TEN.pow(20)));
        BigInteger neg = new BigInteger("-123456789abcdef", 16);
        System.out.println("neg " + neg + " shiftRight " + neg.shiftRight(7) + " and " + neg.and(BigInteger.valueOf(0xffff)) + " not " + neg.not() + " testBit " + neg.testBit(3)
                + " bytes " + Arrays.toString(neg.toByteArray()) + " signum " + neg.signum() + " probablePrime " + BigInteger.valueOf(1000003).isProbablePrime(20)
                + " nextProbablePrime " + BigInteger.valueOf(1000000).nextProbablePrime() + " pow " + BigInteger.valueOf(-3).pow(41) + " divRem " + Arrays.toString(BigInteger.valueOf(-17).divideAndRemainder(BigInteger.valueOf(5)))
                + " longValueExact " + tryLong(f) + " radix36 " + new BigInteger("zz", 36) + " bitCount " + neg.bitCount());
    }

    static String pow(MathContext mc) {
        try {
            return new BigDecimal("2").pow(10, mc).toString();
        } catch (ArithmeticException e) {
            return e.getMessage();
        }
    }

    static String tryLong(BigInteger b) {
        try {
            return String.valueOf(b.longValueExact());
        } catch (ArithmeticException e) {
            return e.getMessage();
        }
    }

    static void regex() {
        Pattern date = Pattern.compile("(?<year>\\d{4})-(?<month>\\d{2})-(?<day>\\d{2})");
        Matcher m = date.matcher("from 2021-03-04 to 2022-12-31.");
        while (m.find()) {
            System.out.println("date " + m.group("day") + "/" + m.group("month") + "/" + m.group("year") + " at " + m.start("year") + "-" + m.end() + " groups " + m.groupCount());
        }
        System.out.println("replace named " + date.matcher("2021-03-04").replaceAll("${day}.${month}.${year}") + " numbered " + "a1b22c333".replaceAll("(\\d+)", "<$1>"));
        String[][] look = {{"(?<=\\$)\\d+", "cost $45 or $7, not 9"}, {"(?<!\\d)\\d{2}(?!\\d)", "1 22 333 44"}, {"\\b\\w+(?=ing\\b)", "singing and running, ring"},
            {"(?i)hello", "HeLLo hello"}, {"(a|b)*?c", "ababc"}, {"^\\s*#.*$", "x\n  # comment\ny"}, {"(?m)^\\w", "one\ntwo\nthree"}, {"(?s)a.b", "a\nb"},
            {"\\p{Lu}\\p{Ll}+", "Hello World ÉCOLE École"}, {"(\\w)\\1", "aabbcd ee"}, {"[a-z&&[^aeiou]]+", "strengths rhythm"}, {"\\d+(?:\\.\\d+)?", "v1.2 and 34"},
            {"x*", "axxb"}, {"(?<q>['\"]).*?\\k<q>", "say 'hi' or \"yo\""}, {"\\G\\d", "123a45"}, {"(?x) \\d+ # digits\n [a-z]", "12a 3b"}};
        for (String[] c : look) {
            Matcher mm = Pattern.compile(c[0]).matcher(c[1]);
            List<String> found = new ArrayList<>();
            while (mm.find()) {
                found.add(mm.group() + "@" + mm.start());
            }
            System.out.println(c[0].replace("\n", "\\n") + " " + found);
        }
        Matcher ar = Pattern.compile("\\$\\{(\\w+)\\}").matcher("Hello ${name}, you owe ${amount} (${missing}) \\ $");
        Map<String, String> vars = new HashMap<>();
        vars.put("name", "Ann");
        vars.put("amount", "$5.00");
        StringBuffer sb = new StringBuffer();
        while (ar.find()) {
            String v = vars.get(ar.group(1));
            ar.appendReplacement(sb, v == null ? "\\${$1}" : Matcher.quoteReplacement(v));
        }
        ar.appendTail(sb);
        System.out.println("template " + sb);
        String csv = "a,b,,c,,";
        for (int limit : new int[] {0, -1, 2, 10, 1}) {
            System.out.println("split limit " + limit + " " + Arrays.toString(csv.split(",", limit)) + " pattern " + Arrays.toString(Pattern.compile(",").split(csv, limit)));
        }
        System.out.println("split lead " + Arrays.toString(",x,y".split(",")) + " empty " + Arrays.toString("".split(",")) + " chars " + Arrays.toString("abc".split(""))
                + " ws " + Arrays.toString("  a  b ".trim().split("\\s+")) + " stream " + Pattern.compile("\\s*;\\s*").splitAsStream("x ; y;z").collect(Collectors.toList())
                + " predicate " + Stream.of("ab1", "cd", "e2").filter(Pattern.compile("\\d").asPredicate()).collect(Collectors.toList()));
        String[] bad = {"(unclosed", "a{2,1}", "[z-a]", "*x", "(?<ab-c>x)", "\\k<none>"};
        for (String b : bad) {
            try {
                Pattern.compile(b);
                System.out.println(b + " compiled");
            } catch (PatternSyntaxException e) {
                System.out.println("bad " + b + ": " + e.getDescription() + " at " + e.getIndex());
            }
        }
        Matcher reg = Pattern.compile("\\d+").matcher("ab12cd345ef");
        reg.region(3, 9);
        System.out.println("region find " + (reg.find() ? reg.group() : "-") + " lookingAt " + reg.reset().lookingAt() + " matches " + "12".matches("\\d+") + " hitEnd " + hitEnd()
                + " quote " + Pattern.quote("a.b") + " " + "a.b.c".split(Pattern.quote(".")).length + " flags " + Pattern.compile("x", Pattern.CASE_INSENSITIVE | Pattern.COMMENTS).flags());
    }

    static boolean hitEnd() {
        Matcher m = Pattern.compile("abc").matcher("xab");
        m.find();
        return m.hitEnd();
    }

    static void scanner() {
        String text = "name: Ann age: 31 score: 88.5 ok: true\n3 4 5 x 0x1F\n1,234 next line here\nlast";
        Scanner s = new Scanner(text).useLocale(Locale.US);
        System.out.println("token " + s.next() + " " + s.next() + " " + s.next() + " int " + s.nextInt() + " skip " + s.next() + " double " + s.nextDouble() + " " + s.next() + " bool " + s.nextBoolean());
        int sum = 0;
        while (s.hasNextInt()) {
            sum += s.nextInt();
        }
        System.out.println("sum " + sum + " then hasNextInt " + s.hasNextInt() + " next " + s.next() + " radix " + (s.hasNextInt(16) ? "int16" : s.next()));
        s.useDelimiter("\\s+|,");
        System.out.println("grouped " + s.findInLine("\\d,\\d+") + " rest of line [" + s.nextLine() + "] line " + s.nextLine() + " hasNext " + s.hasNext() + " after " + s.hasNextLine());
        try {
            s.next();
        } catch (NoSuchElementException e) {
            System.out.println("exhausted " + e.getClass().getSimpleName());
        }
        Scanner bad = new Scanner("12 abc");
        bad.nextInt();
        try {
            bad.nextInt();
        } catch (InputMismatchException e) {
            System.out.println("mismatch " + e.getMessage() + " still " + bad.next());
        }
        Scanner grouped = new Scanner("1,000,000 -2,500 3.5e2 NaN").useLocale(Locale.US);
        System.out.println("grouped ints " + grouped.nextInt() + " " + grouped.nextInt() + " double " + grouped.nextDouble() + " nan " + grouped.nextDouble());
        Scanner lines = new Scanner("a=1;b=2;;c=3").useDelimiter(";");
        List<String> parts = new ArrayList<>();
        while (lines.hasNext()) {
            parts.add(lines.next());
        }
        Scanner f = new Scanner("key: v1 key: v2");
        System.out.println("parts " + parts + " findWithinHorizon " + f.findWithinHorizon("key: (\\w+)", 0) + " match " + f.match().group(1) + " big " + new Scanner("123456789012345678901234567890").nextBigInteger());
    }

    static void propertiesAndBundles() throws IOException {
        Properties p = new Properties();
        p.load(new StringReader("# comment\n! bang\nkey = value with spaces  \nmulti = line one \\\n    line two\nunicode=caf\\u00e9\nempty\ncolon:sep\nspace\\ key=x\ndup=1\ndup=2\n"));
        System.out.println("loaded " + new TreeMap<>(p));
        Properties defaults = new Properties();
        defaults.setProperty("timeout", "30");
        defaults.setProperty("key", "default");
        Properties withDefaults = new Properties(defaults);
        withDefaults.setProperty("key", "own");
        System.out.println("get " + withDefaults.getProperty("timeout") + " " + withDefaults.getProperty("key") + " " + withDefaults.get("timeout") + " names " + new TreeSet<>(withDefaults.stringPropertyNames())
                + " missing " + withDefaults.getProperty("x", "fallback"));
        Properties out = new Properties();
        out.setProperty("a key", "v=1:2 #x");
        out.setProperty("uni", "\u00e9\u4e2d\t\n");
        out.setProperty("#lead", " lead space");
        StringWriter w = new StringWriter();
        out.store(w, null);
        String stored = w.toString();
        List<String> storedLines = new ArrayList<>(Arrays.asList(stored.split("\n")));
        storedLines.remove(0);   // the date
        Collections.sort(storedLines);
        System.out.println("stored " + storedLines);
        ByteArrayOutputStream xml = new ByteArrayOutputStream();
        Properties back = new Properties();
        back.load(new StringReader(stored));
        System.out.println("round trip equal " + back.equals(out));
        ListResourceBundle bundle = new ListResourceBundle() {
            protected Object[][] getContents() {
                return new Object[][] {{"greeting", "Hello {0}"}, {"count", 3}, {"list", new String[] {"a", "b"}}};
            }
        };
        System.out.println("bundle " + java.text.MessageFormat.format(bundle.getString("greeting"), "Bob") + " " + bundle.getObject("count") + " " + Arrays.toString(bundle.getStringArray("list"))
                + " keys " + new TreeSet<>(bundle.keySet()) + " contains " + bundle.containsKey("count"));
        try {
            bundle.getString("nope");
        } catch (MissingResourceException e) {
            System.out.println("missing " + e.getMessage() + " key " + e.getKey() + " class " + (e.getClassName() != null));
        }
        PropertyResourceBundle prb = new PropertyResourceBundle(new StringReader("title=Report\\u00e9\nsize=10"));
        System.out.println("property bundle " + prb.getString("title") + " " + new TreeSet<>(prb.keySet()));
        try {
            ResourceBundle.getBundle("no.such.Bundle", Locale.US);
        } catch (MissingResourceException e) {
            System.out.println("getBundle: " + e.getMessage());
        }
        xml.reset();
    }

    static void encodings() {
        byte[] data = "any carnal pleas\u00e9ure?~\u00ff".getBytes(StandardCharsets.UTF_8);
        Base64.Encoder[] enc = {Base64.getEncoder(), Base64.getUrlEncoder(), Base64.getMimeEncoder(), Base64.getEncoder().withoutPadding(), Base64.getMimeEncoder(10, new byte[] {'|'})};
        for (Base64.Encoder e : enc) {
            System.out.println("b64 " + e.encodeToString(data));
        }
        System.out.println("decode " + new String(Base64.getDecoder().decode("aGVsbG8gd29ybGQ="), StandardCharsets.UTF_8) + " nopad " + new String(Base64.getDecoder().decode("aGk"), StandardCharsets.UTF_8)
                + " mime " + new String(Base64.getMimeDecoder().decode("aGVs\r\nbG8@!"), StandardCharsets.UTF_8) + " url " + Arrays.toString(Base64.getUrlDecoder().decode("-_8")));
        String[] bad = {"aGVsbG8=x", "a", "aGV$bG8=", "aGk=="};
        for (String b : bad) {
            try {
                Base64.getDecoder().decode(b);
                System.out.println(b + " decoded");
            } catch (IllegalArgumentException e) {
                System.out.println("bad " + b + ": " + e.getMessage());
            }
        }
        UUID u = UUID.fromString("123e4567-e89b-12d3-a456-426614174000");
        UUID n = UUID.nameUUIDFromBytes("hello".getBytes(StandardCharsets.UTF_8));
        System.out.println("uuid " + u + " version " + u.version() + " variant " + u.variant() + " msb " + u.getMostSignificantBits() + " name-based " + n + " v" + n.version()
                + " compare " + u.compareTo(n) + " short form " + UUID.fromString("1-2-3-4-5") + " hash " + u.hashCode() + " timestamp " + u.timestamp());
        try {
            UUID.fromString("not-a-uuid");
        } catch (IllegalArgumentException e) {
            System.out.println("bad uuid: " + e.getMessage());
        }
        UUID r = UUID.randomUUID();
        System.out.println("random version " + r.version() + " variant " + r.variant() + " length " + r.toString().length());
    }

    static void random() {
        Random r = new Random(42);
        System.out.println("ints " + r.nextInt() + " " + r.nextInt(100) + " " + r.nextInt(1 << 20) + " long " + r.nextLong() + " double " + r.nextDouble() + " float " + r.nextFloat()
                + " bool " + r.nextBoolean() + " gaussian " + r.nextGaussian() + " " + r.nextGaussian());
        byte[] b = new byte[7];
        r.nextBytes(b);
        System.out.println("bytes " + Arrays.toString(b) + " stream " + Arrays.toString(new Random(7).ints(5, -3, 3).toArray()) + " longs " + Arrays.toString(new Random(7).longs(2, 10, 1L << 40).toArray())
                + " doubles " + Arrays.toString(new Random(7).doubles(2, 1, 2).toArray()));
        r.setSeed(42);
        System.out.println("reseeded " + r.nextInt() + " unbounded stream " + new Random(1).ints().limit(3).boxed().collect(Collectors.toList()));
        List<Integer> deck = IntStream.rangeClosed(1, 10).boxed().collect(Collectors.toList());
        Collections.shuffle(deck, new Random(123));
        Integer[] arr = {5, 3, 8, 1, 9, 2};
        Collections.shuffle(Arrays.asList(arr), new Random(5));
        System.out.println("shuffled " + deck + " " + Arrays.toString(arr));
    }

    static void algorithms() {
        int[] a = {9, -2, 7, 7, 0, 15, -8, 3};
        int[] sorted = a.clone();
        Arrays.sort(sorted);
        System.out.println("sorted " + Arrays.toString(sorted) + " search 7 " + Arrays.binarySearch(sorted, 7) + " search 4 " + Arrays.binarySearch(sorted, 4) + " range " + Arrays.binarySearch(sorted, 2, 5, 100));
        Integer[] boxed = {9, -2, 7, 7, 0, 15, -8, 3};
        Arrays.sort(boxed, 2, 6, Comparator.reverseOrder());
        long[] prefix = {1, 2, 3, 4, 5};
        Arrays.parallelPrefix(prefix, (x, y) -> x * y);
        double[] filled = new double[4];
        Arrays.setAll(filled, i -> i * 0.5);
        System.out.println("partial reverse sort " + Arrays.toString(boxed) + " prefix " + Arrays.toString(prefix) + " setAll " + Arrays.toString(filled)
                + " copyOfRange " + Arrays.toString(Arrays.copyOfRange(a, 6, 10)) + " fill " + fill() + " deepEquals " + Arrays.deepEquals(new int[][] {{1}}, new int[][] {{1}})
                + " hash " + Arrays.hashCode(a) + " deepHash " + Arrays.deepHashCode(new Object[] {new int[] {1, 2}, "x"}) + " equals " + Arrays.equals(new String[] {"a"}, new String[] {"a"}));
        List<String> words = new ArrayList<>(Arrays.asList("pear", "Fig", "apple", "date", "Banana", "cherry", "fig"));
        Collections.sort(words, String.CASE_INSENSITIVE_ORDER);
        System.out.println("ci sorted " + words + " search " + Collections.binarySearch(words, "DATE", String.CASE_INSENSITIVE_ORDER) + " max " + Collections.max(words) + " min by length " + Collections.min(words, Comparator.comparing(String::length)));
        Collections.rotate(words, 2);
        System.out.print("rotated " + words);
        Collections.swap(words, 0, words.size() - 1);
        Collections.reverse(words);
        System.out.println(" swapped+reversed " + words + " frequency " + Collections.frequency(words, "fig") + " disjoint " + Collections.disjoint(words, Arrays.asList("kiwi"))
                + " indexOfSubList " + Collections.indexOfSubList(Arrays.asList(1, 2, 3, 2, 3), Arrays.asList(2, 3)) + " last " + Collections.lastIndexOfSubList(Arrays.asList(1, 2, 3, 2, 3), Arrays.asList(2, 3)));
        List<Integer> nums = new ArrayList<>(Collections.nCopies(5, 0));
        Collections.fill(nums, 4);
        Collections.copy(nums, Arrays.asList(1, 2));
        System.out.println("fill+copy " + nums + " replaceAll " + Collections.replaceAll(nums, 4, 9) + " " + nums + " addAll " + Collections.addAll(nums, 7, 8) + " " + nums
                + " comparator chain " + Stream.of("bb", "a", "ccc", "B", "aa").sorted(Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder())).collect(Collectors.toList())
                + " nullsFirst " + Stream.of("x", null, "a").sorted(Comparator.nullsFirst(Comparator.naturalOrder())).collect(Collectors.toList()));
        List<int[]> stable = new ArrayList<>();
        for (int i = 0; i < 12; i++) {
            stable.add(new int[] {i % 3, i});
        }
        stable.sort(Comparator.comparingInt(x -> x[0]));
        System.out.println("stable " + stable.stream().map(x -> x[0] + ":" + x[1]).collect(Collectors.joining(" ")) + " spliterator " + Arrays.spliterator(a, 1, 4).estimateSize()
                + " stream " + Arrays.stream(a, 2, 5).sum() + " asList set " + asListSet());
        Object[] objs = {"b", "a", "c"};
        Arrays.sort(objs);
        String[] big = new String[40];
        for (int i = 0; i < big.length; i++) {
            big[i] = Integer.toString((i * 7919) % 41, 36);
        }
        Arrays.parallelSort(big);
        System.out.println("objects " + Arrays.toString(objs) + " parallelSort " + String.join("", big));
        try {
            Arrays.sort(new Object[] {"a", 1});
        } catch (ClassCastException e) {
            System.out.println("mixed sort: ClassCastException");
        }
        try {
            Arrays.copyOfRange(a, 5, 2);
        } catch (IllegalArgumentException e) {
            System.out.println("copyOfRange: " + e.getMessage());
        }
    }

    static String fill() {
        char[] c = new char[5];
        Arrays.fill(c, 1, 4, '*');
        return new String(c).replace('\0', '.');
    }

    static String asListSet() {
        List<String> l = Arrays.asList("x", "y");
        l.set(0, "z");
        try {
            l.add("w");
        } catch (UnsupportedOperationException e) {
            return l + " add UOE";
        }
        return l.toString();
    }

    public static void main(String[] args) throws Exception {
        bigNumbers();
        regex();
        scanner();
        propertiesAndBundles();
        encodings();
        random();
        algorithms();
    }
}
