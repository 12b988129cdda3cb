import java.lang.annotation.*;
import java.lang.reflect.*;
import java.math.*;
import java.time.*;
import java.time.format.*;
import java.time.temporal.*;
import java.util.*;
import java.util.regex.*;
import java.util.stream.*;

public class Main {
    @Retention(RetentionPolicy.RUNTIME) @Target({ElementType.METHOD, ElementType.FIELD, ElementType.TYPE})
    @interface Info { String value() default "none"; int priority() default 1; String[] tags() default {}; }

    enum Op {
        ADD("+") { long apply(long a, long b) { return a + b; } },
        SUB("-") { long apply(long a, long b) { return a - b; } },
        MUL("*") { long apply(long a, long b) { return a * b; } },
        DIV("/") {
            long apply(long a, long b) {
                if (b == 0) throw new ArithmeticException("division of " + a + " by zero");
                return a / b;
            }
        };
        final String sym;
        Op(String sym) { this.sym = sym; }
        abstract long apply(long a, long b);
        static Op of(String s) { for (Op o : values()) if (o.sym.equals(s)) return o; throw new IllegalArgumentException("unknown operator " + s); }
    }

    static class Resource implements AutoCloseable {
        final String name; final boolean failClose;
        Resource(String name, boolean failClose) { this.name = name; this.failClose = failClose; System.out.println("open " + name); }
        public void close() throws Exception { System.out.println("close " + name); if (failClose) throw new IllegalStateException("close failed: " + name); }
    }

    static class AppException extends Exception {
        final int code;
        AppException(String msg, int code, Throwable cause) { super(msg, cause); this.code = code; }
        @Override public String toString() { return "AppException[" + code + "]: " + getMessage(); }
    }

    @Info(value = "service", priority = 3, tags = {"a", "b"})
    public static class Service<T extends Comparable<T>> {
        @Info("counter") public int calls;
        private final List<T> items = new ArrayList<>();
        @SafeVarargs public final Service<T> add(T... ts) { calls++; items.addAll(Arrays.asList(ts)); return this; }
        @Info(priority = 9) public T max() { calls++; return items.stream().max(Comparator.naturalOrder()).orElseThrow(() -> new NoSuchElementException("empty service")); }
        public <R> List<R> map(java.util.function.Function<? super T, ? extends R> f) { return items.stream().map(f).collect(Collectors.toList()); }
        private String secret(int x) { return "secret" + x; }
    }

    static long eval(String expr) throws AppException {
        String[] parts = expr.trim().split("\\s+");
        try {
            long acc = Long.parseLong(parts[0]);
            for (int i = 1; i < parts.length; i += 2) acc = Op.of(parts[i]).apply(acc, Long.parseLong(parts[i + 1]));
            return acc;
        } catch (NumberFormatException | ArithmeticException e) {
            throw new AppException("cannot evaluate '" + expr + "'", 42, e);
        }
    }

    static String classify(String cmd) {
        switch (cmd.toLowerCase(Locale.ROOT)) {
            case "start": case "run": return "go";
            case "stop": return "halt";
            case "": return "empty";
            default: return "unknown:" + cmd;
        }
    }

    static Integer parseStrict(String s) {
        for (char ch : s.toCharArray()) if (!Character.isDigit(ch)) throw new NumberFormatException("bad digit '" + ch + "' in " + s);
        return Integer.valueOf(s);
    }

    static int sum(int first, int... rest) { int s = first; for (int r : rest) s += r; return s; }
    static String kinds(Object... xs) { return xs == null ? "null array" : xs.length + ":" + Arrays.stream(xs).map(x -> x == null ? "null" : x.getClass().getSimpleName()).collect(Collectors.joining(",")); }

    public static void main(String[] args) throws Exception {
        // formatting numbers
        System.out.println(String.format("|%8.3f|%-8d|%08X|%+,d|%e|%.0f|%10s|%-6b|%c|%%|%n", Math.PI, 42, 255, 1234567, 12345.678, 2.5, "right", true, 'z').trim());
        System.out.println(String.format("%,.2f %(,.2f %o %x %h %S %.3s %g %a", 9876543.215, -1234.5, 8, -1, "hi", "upper", "abcdef", 0.00012345, 1.0));
        System.out.println(String.format("%2$s %1$s %2$s %<s %s", "a", "b") + String.format(Locale.ROOT, " %tY-%<tm-%<td %<tH:%<tM", LocalDateTime.of(2024, 2, 29, 13, 5)));
        System.out.println(String.format("%5.1f%% %10.4e [%-10.2f] [%10.2f] %d %s", 99.44, -0.000123, 3.14159, -2.5, Long.MIN_VALUE, Double.MIN_VALUE));
        System.out.println(new BigDecimal("1234.5678").setScale(2, RoundingMode.HALF_EVEN) + " " + new BigDecimal("10").divide(new BigDecimal("3"), 5, RoundingMode.HALF_UP)
            + " " + String.format("%.3f", new BigDecimal("2.0005")) + " " + new BigInteger("123456789012345678901234567890").pow(2).mod(BigInteger.valueOf(97)) + " " + BigDecimal.valueOf(1e-10).toPlainString()
            + " " + new BigDecimal("1E+3").stripTrailingZeros() + " " + new BigDecimal("100").stripTrailingZeros().toPlainString());
        for (double d : new double[] {0.1 + 0.2, 1e21, 1e-7, 123456789.0, -0.0, Double.NaN, 100.0 / 3, (float) 0.1, 1.0E7, 9.999999999999999E22})
            System.out.print(d + " ");
        System.out.println();
        System.out.println(Float.toString(1.1f * 3) + " " + Integer.toBinaryString(-8).length() + " " + Long.toHexString(Long.MIN_VALUE) + " " + Integer.parseInt("-ff", 16)
            + " " + Integer.toString(255, 36) + " " + Double.parseDouble("0x1.8p1") + " " + Math.round(-2.5) + " " + Math.round(2.5) + " " + Math.floorMod(-7, 3) + " " + (int) 3.99e10
            + " " + Integer.MAX_VALUE * 2 + " " + (char) ('a' + 2) + " " + (byte) 200 + " " + Integer.reverse(1) + " " + Long.bitCount(0xF0F0L) + " " + Integer.compareUnsigned(-1, 1)
            + " " + Integer.toUnsignedString(-1) + " " + Long.divideUnsigned(-1L, 3) + " " + Math.addExact(1, 2) + " " + Short.toUnsignedInt((short) -1) + " " + Double.compare(0.0, -0.0));

        // java.time
        LocalDate d = LocalDate.of(2024, 1, 31);
        System.out.println(d.plusMonths(1) + " " + d.plusDays(30).getDayOfWeek() + " " + d.with(TemporalAdjusters.lastDayOfYear()) + " " + d.with(TemporalAdjusters.next(DayOfWeek.FRIDAY))
            + " " + ChronoUnit.DAYS.between(d, LocalDate.of(2024, 12, 25)) + " " + Period.between(d, LocalDate.of(2025, 3, 1)) + " " + d.isLeapYear() + " " + d.lengthOfMonth()
            + " " + d.get(IsoFields.WEEK_OF_WEEK_BASED_YEAR) + " " + d.getDayOfYear() + " " + YearMonth.from(d).atEndOfMonth() + " " + Year.of(2100).isLeap());
        LocalDateTime ldt = LocalDateTime.of(2024, 3, 10, 1, 30, 15, 123_000_000);
        ZonedDateTime ny = ldt.atZone(ZoneId.of("America/New_York"));
        System.out.println(ny + " " + ny.plusHours(1) + " " + ny.withZoneSameInstant(ZoneId.of("Asia/Kolkata")) + " " + ny.toInstant() + " " + ny.toOffsetDateTime().getOffset());
        System.out.println(Duration.ofSeconds(3725, 500_000_000) + " " + Duration.between(ldt, ldt.plusDays(2).plusMinutes(7)).toMinutes() + " " + Duration.ofMillis(-1500) + " " + Period.ofWeeks(3)
            + " " + Instant.ofEpochSecond(1_700_000_000L) + " " + Instant.ofEpochMilli(-1) + " " + LocalTime.MIDNIGHT.minusNanos(1) + " " + LocalTime.parse("07:05").plusMinutes(125)
            + " " + OffsetDateTime.of(ldt, ZoneOffset.ofHoursMinutes(5, 30)) + " " + MonthDay.of(2, 29).isValidYear(2023));
        DateTimeFormatter f1 = DateTimeFormatter.ofPattern("EEEE, dd MMMM uuuu HH:mm:ss.SSS", Locale.US);
        DateTimeFormatter f2 = DateTimeFormatter.ofPattern("yyyy/MM/dd hh:mm a", Locale.US);
        System.out.println(f1.format(ldt) + " | " + f2.format(ldt) + " | " + DateTimeFormatter.ISO_WEEK_DATE.format(d) + " | " + DateTimeFormatter.ISO_ORDINAL_DATE.format(d)
            + " | " + DateTimeFormatter.BASIC_ISO_DATE.format(d) + " | " + DateTimeFormatter.RFC_1123_DATE_TIME.format(ny) + " | " + LocalDate.parse("12/25/2023", DateTimeFormatter.ofPattern("MM/dd/yyyy")));
        try {
            LocalDate.parse("2023-02-30");
        } catch (DateTimeParseException e) {
            System.out.println("parse error: " + e.getMessage());
        }
        try {
            LocalDate.of(2023, 13, 1);
        } catch (DateTimeException e) {
            System.out.println("invalid: " + e.getMessage());
        }

        // regex
        Pattern p = Pattern.compile("(?<key>[a-z]+)\\s*=\\s*(?<val>\"[^\"]*\"|\\d+)");
        Matcher m = p.matcher("name = \"Ann Lee\", age=41 , city= \"Oslo\" bad=, z=0");
        while (m.find()) System.out.print(m.group("key") + "->" + m.group("val") + "@" + m.start() + " ");
        System.out.println();
        System.out.println("2024-03-10T01:30".replaceAll("(\\d{4})-(\\d{2})-(\\d{2})", "$3.$2.$1") + " " + "a1b22c333".split("\\d+").length + " " + Arrays.toString("a,b,,c,,".split(","))
            + " " + Arrays.toString("a,b,,c,,".split(",", -1)) + " " + "Hello World".matches(".*o W.*")
            + " " + Pattern.quote("a.b") + " " + "x.y.z".split(Pattern.quote(".")).length + " " + Matcher.quoteReplacement("$1\\") + " " + "AbcABC".replaceAll("(?i)b", "_")
            + " " + Pattern.compile("(a)(b)?").matcher("a").replaceAll("[$1|$2]"));
        StringBuffer sb = new StringBuffer();
        Matcher mm = Pattern.compile("\\$\\{(\\w+)\\}").matcher("Dear ${name}, you owe ${amount}.");
        Map<String, String> vars = new HashMap<>();
        vars.put("name", "Bob"); vars.put("amount", "$12");
        while (mm.find()) mm.appendReplacement(sb, Matcher.quoteReplacement(vars.get(mm.group(1))));
        mm.appendTail(sb);
        System.out.println(sb + " " + Pattern.compile("\\s*,\\s*").splitAsStream(" x , y,z ").collect(Collectors.toList()) + " " + Pattern.compile("[aeiou]").asPredicate().test("rhythm"));
        try {
            Pattern.compile("(unclosed");
        } catch (PatternSyntaxException e) {
            System.out.println("syntax: " + e.getDescription() + " at " + e.getIndex() + " in " + e.getPattern());
        }

        // reflection on a generic annotated class
        Class<?> sc = Service.class;
        Info ci = sc.getAnnotation(Info.class);
        System.out.println("class " + sc.getSimpleName() + " " + Modifier.toString(sc.getModifiers()) + " info " + ci.value() + "/" + ci.priority() + "/" + Arrays.toString(ci.tags())
            + " typeParams " + Arrays.toString(sc.getTypeParameters()) + " bound " + Arrays.toString(sc.getTypeParameters()[0].getBounds()));
        List<Method> methods = new ArrayList<>(Arrays.asList(sc.getDeclaredMethods()));
        methods.removeIf(Method::isSynthetic);
        methods.sort(Comparator.comparing(Method::getName));
        for (Method meth : methods)
            System.out.println("  " + meth.getName() + " " + Modifier.toString(meth.getModifiers()) + " varargs=" + meth.isVarArgs() + " generic=" + meth.toGenericString().replace("Main$", "")
                + " info=" + (meth.isAnnotationPresent(Info.class) ? meth.getAnnotation(Info.class).priority() : "-"));
        @SuppressWarnings("unchecked") Service<String> svc = (Service<String>) sc.getConstructor().newInstance();
        sc.getMethod("add", Comparable[].class).invoke(svc, (Object) new String[] {"pear", "apple", "zucchini"});
        Method secret = sc.getDeclaredMethod("secret", int.class);
        secret.setAccessible(true);
        Field calls = sc.getField("calls");
        System.out.println("invoke max=" + sc.getMethod("max").invoke(svc) + " secret=" + secret.invoke(svc, 7) + " calls=" + calls.getInt(svc) + " field info " + calls.getAnnotation(Info.class).value()
            + " map=" + svc.map(String::length));
        try {
            sc.getMethod("max").invoke(sc.getConstructor().newInstance());
        } catch (InvocationTargetException e) {
            System.out.println("invoke threw " + e.getCause());
        }
        try {
            sc.getMethod("nope");
        } catch (NoSuchMethodException e) {
            System.out.println("no such method: " + e.getMessage());
        }

        // enums with bodies, switch on strings, varargs, labeled loops
        for (String e : new String[] {"7 + 5 * 2", "100 / 7 - 3", "5 / 0", "12 ^ 3", "x + 1"}) {
            try {
                System.out.println(e + " = " + eval(e));
            } catch (AppException ex) {
                System.out.println(ex + " code=" + ex.code + " cause=" + ex.getCause());
            } catch (IllegalArgumentException ex) {
                System.out.println("bad: " + ex.getMessage());
            }
        }
        System.out.println(Arrays.stream(Op.values()).map(o -> o + ":" + o.sym + ":" + o.getClass().getSuperclass().getSimpleName() + ":" + o.getDeclaringClass().getSimpleName()).collect(Collectors.joining(" "))
            + " valueOf " + Op.valueOf("MUL").ordinal() + " " + EnumSet.range(Op.SUB, Op.DIV) + " " + new EnumMap<Op, Integer>(Op.class).size());
        try {
            Op.valueOf("MOD");
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        System.out.println(Stream.of("START", "Run", "stop", "", "jump").map(Main::classify).collect(Collectors.toList()) + " " + sum(1) + " " + sum(1, 2, 3) + " " + kinds() + " " + kinds((Object[]) null)
            + " " + kinds(1, "s", null, 2.0) + " " + kinds((Object) new int[0]));

        // exceptions: try-with-resources, suppressed, causes, stack traces
        try (Resource a = new Resource("a", true); Resource b = new Resource("b", true)) {
            System.out.println("body");
            throw new AppException("body failed", 7, null);
        } catch (AppException e) {
            System.out.println("caught " + e + " suppressed " + Arrays.toString(e.getSuppressed()));
        }
        try (Resource c = new Resource("c", true)) {
            System.out.println("quiet body");
        } catch (Exception e) {
            System.out.println("from close: " + e.getMessage() + " suppressed " + e.getSuppressed().length);
        }
        try {
            try {
                Object o = "12x";
                Integer i = parseStrict((String) o);
                System.out.println(i);
            } catch (NumberFormatException e) {
                throw new RuntimeException("wrapped", new AppException("middle", 1, e));
            } finally {
                System.out.println("finally ran");
            }
        } catch (RuntimeException e) {
            e.printStackTrace(System.out);
        }
        Throwable t = new Exception("top", new Error("bottom"));
        t.addSuppressed(new IllegalStateException("side"));
        t.printStackTrace(System.out);
        int[] arr = new int[2];
        Object[] objs = new Integer[1];
        String nul = null;
        Object[][] cases = {{"index"}, {"store"}, {"negative"}, {"npe"}, {"arith"}, {"nfe"}, {"iter"}, {"cme"}};
        for (Object[] c : cases) {
            try {
                switch ((String) c[0]) {
                    case "index": arr[arr.length] = 1; break;
                    case "store": objs[0] = "s"; break;
                    case "negative": System.out.println(new int[-3].length); break;
                    case "npe": System.out.println(nul.length()); break;
                    case "arith": System.out.println(arr[0] / arr[1]); break;
                    case "nfe": Integer.parseInt("12a"); break;
                    case "iter": Collections.emptyIterator().next(); break;
                    default: List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3)); for (Integer x : l) if (x == 2) l.remove(x); break;
                }
            } catch (RuntimeException e) {
                // Messages of the VM's own checks differ between releases; the library's are compared.
                boolean vmCheck = c[0].equals("npe") || c[0].equals("index") || c[0].equals("store");
                System.out.println(c[0] + ": " + e.getClass().getName() + (vmCheck ? "" : ": " + e.getMessage()));
            }
        }
        StackTraceElement top = new Throwable().getStackTrace()[0];
        System.out.println("frame " + top.getClassName() + "." + top.getMethodName() + " " + top.getFileName() + " " + (top.getLineNumber() > 0));
    }
}
