import java.io.*;
import java.math.*;
import java.time.*;
import java.time.format.*;
import java.time.temporal.*;
import java.util.*;

public class Main {
    static void p(Object o) { System.out.println(o); }

    static class Account implements Serializable {
        private static final long serialVersionUID = 7L;
        final String owner; BigDecimal balance; final List<String> history = new ArrayList<>();
        transient int cache = 99; Account partner; final LocalDate opened;
        Account(String o, String b, LocalDate d) { owner = o; balance = new BigDecimal(b); opened = d; }
        void apply(BigDecimal amt, String why) { balance = balance.add(amt); history.add(why + ":" + amt.toPlainString()); }
    }
    enum Day { MON, TUE, WED, THU, FRI, SAT, SUN }

    public static void main(String[] args) throws Exception {
        // bank simulation
        BigDecimal rate = new BigDecimal("0.0375");
        BigDecimal bal = new BigDecimal("10000.00");
        LocalDate date = LocalDate.of(2020, 1, 31);
        for (int i = 0; i < 6; i++) {
            BigDecimal interest = bal.multiply(rate).divide(BigDecimal.valueOf(12), 2, RoundingMode.HALF_EVEN);
            bal = bal.add(interest);
            date = date.plusMonths(1);
            p(date + " " + date.getDayOfWeek() + " interest=" + interest + " bal=" + bal + " eom=" + date.with(TemporalAdjusters.lastDayOfMonth()));
        }
        p(new BigDecimal("1.10").add(new BigDecimal("2.205")) + " " + new BigDecimal("10").divide(new BigDecimal("4")) + " " + new BigDecimal("1.00").stripTrailingZeros() + " " + new BigDecimal("100").stripTrailingZeros() + " " + new BigDecimal("0.000").stripTrailingZeros());
        p(new BigDecimal("123.456").setScale(1, RoundingMode.HALF_UP) + " " + new BigDecimal("-2.5").setScale(0, RoundingMode.HALF_EVEN) + " " + new BigDecimal("1E+5").toPlainString() + " " + new BigDecimal("1E+5") + " " + new BigDecimal("0.00001234") + " " + new BigDecimal("0.0000001234") + " " + new BigDecimal("-1.23E-10").toEngineeringString() + " " + new BigDecimal("12345E3").toEngineeringString());
        try { new BigDecimal("1").divide(new BigDecimal("3")); } catch (ArithmeticException e) { p(e.getMessage()); }
        p(new BigDecimal("1").divide(new BigDecimal("3"), MathContext.DECIMAL64) + " " + " " + new BigDecimal(0.1) + " " + BigDecimal.valueOf(0.1) + " " + new BigDecimal("3.14159").round(new MathContext(3)) + " " + new BigDecimal("1234.5").precision() + " " + new BigDecimal("-0.00").signum() + " " + new BigDecimal("2.50").equals(new BigDecimal("2.5")) + " " + new BigDecimal("2.50").compareTo(new BigDecimal("2.5")) + " " + new BigDecimal("2.50").hashCode() + " " + new BigDecimal("2.5").hashCode());
        p(new BigDecimal("7").remainder(new BigDecimal("-3")) + " " + Arrays.toString(new BigDecimal("7.5").divideAndRemainder(new BigDecimal("2"))) + " " + new BigDecimal("1.5").pow(3) + " " + new BigDecimal("9.99").movePointLeft(3) + " " + new BigDecimal("9.99").scaleByPowerOfTen(4) + " " + new BigDecimal("12.345").unscaledValue() + " " + new BigDecimal("1e400").doubleValue() + " " + new BigDecimal("123.99").intValue() + " " + new BigDecimal("-5.5").toBigInteger());
        BigInteger big = new BigInteger("123456789abcdef", 16);
        p(big + " " + big.toString(36) + " " + big.bitLength() + " " + big.bitCount() + " " + big.pow(3).mod(BigInteger.valueOf(97)) + " " + big.modPow(BigInteger.TEN, BigInteger.valueOf(1000007)) + " " + big.gcd(BigInteger.valueOf(1234567890)) + " " + BigInteger.valueOf(-17).mod(BigInteger.valueOf(5)) + " " + BigInteger.valueOf(-17).remainder(BigInteger.valueOf(5)) + " " + BigInteger.valueOf(97).isProbablePrime(20) + " " + BigInteger.valueOf(-8).shiftRight(1) + " " + BigInteger.valueOf(-1).toByteArray().length + " " + new BigInteger(1, new byte[]{(byte) 0xff, 0}).hashCode() + " " + BigInteger.valueOf(100).nextProbablePrime());

        // serialization of an object graph
        Account a = new Account("ann", "10.50", LocalDate.of(2019, 3, 4));
        Account b = new Account("bob", "-3", LocalDate.of(2018, 12, 31));
        a.partner = b; b.partner = a;
        a.apply(new BigDecimal("2.25"), "dep");
        Map<String, Object> graph = new LinkedHashMap<>();
        graph.put("a", a); graph.put("b", b); graph.put("days", EnumSet.of(Day.MON, Day.FRI)); graph.put("arr", new int[][]{{1, 2}, {3}});
        graph.put("time", LocalDateTime.of(2020, 2, 29, 12, 30)); graph.put("dur", Duration.ofMinutes(90)); graph.put("zoned", ZonedDateTime.of(2020, 3, 8, 2, 30, 0, 0, ZoneId.of("America/New_York")));
        graph.put("bitset", BitSet.valueOf(new long[]{0b1011})); graph.put("uuid", new UUID(1L, 2L)); graph.put("emap", new EnumMap<Day, String>(Collections.singletonMap(Day.SUN, "rest")));
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        try (ObjectOutputStream oo = new ObjectOutputStream(bo)) { oo.writeObject(graph); oo.writeObject(graph); oo.writeUnshared("x"); }
        try (ObjectInputStream oi = new ObjectInputStream(new ByteArrayInputStream(bo.toByteArray()))) {
            @SuppressWarnings("unchecked") Map<String, Object> g = (Map<String, Object>) oi.readObject();
            Object again = oi.readObject();
            Account ra = (Account) g.get("a"), rb = (Account) g.get("b");
            p("serial: " + ra.owner + " " + ra.balance + " " + ra.history + " cache=" + ra.cache + " cycle=" + (ra.partner == rb && rb.partner == ra) + " same=" + (again == g) + " " + ra.opened + " " + oi.readObject());
            p("  " + g.get("days") + " " + Arrays.deepToString((int[][]) g.get("arr")) + " " + g.get("time") + " " + g.get("dur") + " " + g.get("zoned") + " " + g.get("bitset") + " " + g.get("uuid") + " " + g.get("emap"));
        }
        try { new ObjectOutputStream(new ByteArrayOutputStream()).writeObject(new Object()); } catch (NotSerializableException e) { p("notSer: " + e.getMessage()); }

        // java.time
        DateTimeFormatter f = DateTimeFormatter.ofPattern("EEEE, MMMM d, uuuu h:mm a", Locale.US);
        LocalDateTime ldt = LocalDateTime.of(2021, 7, 4, 15, 5, 9, 123456789);
        p(f.format(ldt) + " | " + ldt.format(DateTimeFormatter.ISO_LOCAL_DATE_TIME) + " | " + DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm:ss.SSS").format(ldt) + " | " + DateTimeFormatter.BASIC_ISO_DATE.format(ldt) + " | " + DateTimeFormatter.ISO_WEEK_DATE.format(ldt) + " | " + DateTimeFormatter.ISO_ORDINAL_DATE.format(ldt));
        ZonedDateTime z = ldt.atZone(ZoneId.of("Europe/Paris"));
        p(z + " | " + z.format(DateTimeFormatter.ISO_OFFSET_DATE_TIME) + " | " + z.format(DateTimeFormatter.RFC_1123_DATE_TIME) + " | " + z.toInstant() + " | " + z.withZoneSameInstant(ZoneId.of("Asia/Tokyo")) + " | " + z.toOffsetDateTime());
        p(LocalDate.parse("2020-02-29").plusYears(1) + " " + LocalDate.parse("03/15/2021", DateTimeFormatter.ofPattern("MM/dd/yyyy")) + " " + LocalTime.parse("23:59:59.5").plusSeconds(1) + " " + Period.between(LocalDate.of(2000, 1, 31), LocalDate.of(2021, 3, 1)) + " " + ChronoUnit.DAYS.between(LocalDate.of(2000, 1, 1), LocalDate.of(2021, 1, 1)) + " " + Duration.between(LocalTime.of(8, 0), LocalTime.of(17, 45, 30)) + " " + Duration.ofMillis(-1500) + " " + Period.parse("P1Y2M3D").plusDays(30).normalized() + " " + Duration.parse("PT1H30M").getSeconds());
        try { LocalDate.parse("2021-02-30"); } catch (DateTimeParseException e) { p(e.getMessage()); }
        try { LocalDate.of(2021, 13, 1); } catch (DateTimeException e) { p(e.getMessage()); }
        try { LocalDate.parse("2021/01/01"); } catch (DateTimeParseException e) { p(e.getMessage() + " " + e.getErrorIndex()); }
        p(Instant.ofEpochSecond(1234567890, 5) + " " + Instant.ofEpochMilli(-1) + " " + Instant.parse("2020-01-01T00:00:00Z").getEpochSecond() + " " + YearMonth.of(2020, 2).lengthOfMonth() + " " + Year.isLeap(1900) + " " + MonthDay.of(2, 29).isValidYear(2019) + " " + DayOfWeek.MONDAY.plus(10) + " " + Month.JANUARY.minus(2) + " " + LocalDate.of(2021, 1, 3).get(WeekFields.ISO.weekOfWeekBasedYear()) + " " + LocalDate.of(2021, 1, 3).get(WeekFields.of(Locale.US).weekOfYear()) + " " + OffsetDateTime.of(ldt, ZoneOffset.ofHoursMinutes(-3, -30)) + " " + ZoneOffset.of("+05:45").getTotalSeconds());
        p(LocalDate.of(2020, 1, 1).with(TemporalAdjusters.next(DayOfWeek.FRIDAY)) + " " + LocalDate.of(2020, 1, 1).with(TemporalAdjusters.firstInMonth(DayOfWeek.MONDAY)) + " " + LocalDate.of(2020, 5, 31).with(ChronoField.MONTH_OF_YEAR, 2) + " " + ldt.truncatedTo(ChronoUnit.HOURS) + " " + LocalTime.MIDNIGHT + " " + LocalTime.of(10, 0) + " " + LocalTime.of(10, 0, 0, 1000) + " " + LocalDateTime.of(2020, 1, 1, 0, 0));
        ZonedDateTime gap = ZonedDateTime.of(LocalDateTime.of(2021, 3, 14, 2, 30), ZoneId.of("America/New_York"));
        ZonedDateTime overlap = ZonedDateTime.of(LocalDateTime.of(2021, 11, 7, 1, 30), ZoneId.of("America/New_York"));
        p(gap + " " + overlap + " " + overlap.withLaterOffsetAtOverlap() + " " + gap.plusHours(24) + " " + gap.plusDays(1));
        p(DateTimeFormatter.ofPattern("dd MMM yyyy", Locale.US).parse("05 Jan 2021").getClass().getSimpleName() + " " + LocalDate.from(DateTimeFormatter.ofPattern("dd MMM yyyy", Locale.US).parse("05 Jan 2021")) + " " + DateTimeFormatter.ofPattern("'Q'Q yyyy", Locale.US).format(ldt) + " " + DateTimeFormatter.ofPattern("D DDD e c", Locale.US).format(ldt) + " " + DateTimeFormatter.ofPattern("[yyyy][-MM]").format(YearMonth.of(2020, 6)));

        // utils
        Random r = new Random(42);
        p(r.nextInt() + " " + r.nextInt(100) + " " + r.nextLong() + " " + r.nextDouble() + " " + r.nextFloat() + " " + r.nextBoolean() + " " + r.nextGaussian() + " " + r.nextInt(1 << 20));
        byte[] rb2 = new byte[6]; new Random(7).nextBytes(rb2); p(Arrays.toString(rb2) + " " + Arrays.toString(new Random(3).ints(5, 0, 10).toArray()) + " " + new Random(3).doubles(2).sum());
        List<Integer> shuf = new ArrayList<>(); for (int i = 0; i < 10; i++) shuf.add(i);
        Collections.shuffle(shuf, new Random(123)); p(shuf);
        p(UUID.nameUUIDFromBytes("hello".getBytes("UTF-8")) + " " + UUID.fromString("123e4567-e89b-12d3-a456-426614174000").version() + " " + UUID.fromString("1-2-3-4-5") + " " + new UUID(-1L, 0L).hashCode() + " " + UUID.fromString("123e4567-e89b-12d3-a456-426614174000").compareTo(new UUID(0, 0)) + " " + UUID.fromString("123e4567-e89b-12d3-a456-426614174000").timestamp());
        Base64.Encoder enc = Base64.getEncoder();
        byte[] bytes = new byte[70]; for (int i = 0; i < bytes.length; i++) bytes[i] = (byte) (i * 37);
        p(enc.encodeToString("a".getBytes()) + " " + enc.withoutPadding().encodeToString("ab".getBytes()) + " " + Base64.getUrlEncoder().encodeToString(new byte[]{(byte) 0xfb, (byte) 0xff}) + " " + Base64.getMimeEncoder().encodeToString(bytes).replace("\r\n", "\\r\\n") + " " + Base64.getMimeEncoder(10, "#".getBytes()).encodeToString(bytes));
        p(new String(Base64.getDecoder().decode("aGVsbG8gd29ybGQ=")) + " " + new String(Base64.getMimeDecoder().decode("aGVs\r\nbG8*gd29y bGQ")) + " " + Base64.getUrlDecoder().decode("-_8").length);
        for (String bad : new String[]{"abc", "ab=c", "a===", "ab$c"}) {
            try { Base64.getDecoder().decode(bad); p("ok " + bad); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        }
        BitSet bs = new BitSet(); bs.set(1); bs.set(5, 9); bs.set(64); bs.clear(6);
        BitSet bs2 = (BitSet) bs.clone(); bs2.flip(0, 10);
        p(bs + " " + bs.cardinality() + " " + bs.length() + " " + bs.size() + " " + bs.nextSetBit(10) + " " + bs.nextClearBit(5) + " " + bs.previousSetBit(63) + " " + bs2 + " " + bs.intersects(bs2) + " " + Arrays.toString(bs.toLongArray()) + " " + Arrays.toString(bs.get(5, 9).toByteArray()) + " " + bs.hashCode() + " " + bs.stream().sum());
        EnumMap<Day, Integer> em = new EnumMap<>(Day.class); em.put(Day.FRI, 5); em.put(Day.MON, 1); em.put(Day.WED, 3);
        p(em + " " + " " + EnumSet.range(Day.TUE, Day.THU) + " " + EnumSet.complementOf(EnumSet.of(Day.MON, Day.SUN)) + " " + EnumSet.allOf(Day.class).size() + " " + EnumSet.noneOf(Day.class) + " " + " " + em.keySet() + " " + em.values() + " " + Day.valueOf("SAT").compareTo(Day.MON) + " " + EnumSet.of(Day.SUN, Day.MON).iterator().next());
        try { Day.valueOf("XYZ"); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        int[] arr = {5, 3, 9, 1, 7, 3};
        Arrays.sort(arr); p(Arrays.toString(arr) + " " + Arrays.binarySearch(arr, 7) + " " + Arrays.binarySearch(arr, 4) + " " + Arrays.binarySearch(arr, 100) + " " + Arrays.binarySearch(arr, -5));
        double[] ds = {3.0, -0.0, 0.0, Double.NaN, -1.0, Double.NEGATIVE_INFINITY}; Arrays.sort(ds); p(Arrays.toString(ds) + " " + Arrays.binarySearch(ds, 0.0) + " " + Arrays.binarySearch(ds, -0.0));
        String[] ss = {"pear", "Apple", "fig", "banana"}; Arrays.sort(ss, String.CASE_INSENSITIVE_ORDER); p(Arrays.toString(ss) + " " + Arrays.binarySearch(ss, "FIG", String.CASE_INSENSITIVE_ORDER));
        Object[] nested = {1, new int[]{2, 3}, new String[][]{{"a"}, {"b", null}}, null, new double[0]};
        Object[] self = new Object[2]; self[0] = self; self[1] = "x";
        p(Arrays.deepToString(nested) + " " + Arrays.deepToString(self) + " " + Arrays.deepHashCode(nested) + " " + Arrays.hashCode(new long[]{1L << 40, -1}) + " " + Arrays.hashCode(new double[]{1.5, -0.0}) + " " + Arrays.hashCode(new boolean[]{true, false}) + " " + Arrays.deepEquals(new Object[]{new int[]{1}}, new Object[]{new int[]{1}}) + " " + Arrays.asList(1, 2).hashCode() + " " + Arrays.toString((int[]) null));
        Integer[] boxed = {3, 1, 2}; Arrays.sort(boxed, Collections.reverseOrder()); p(Arrays.toString(boxed) + " " + Arrays.toString(Arrays.copyOfRange(arr, 4, 8)) + " " + Arrays.equals(new int[0], new int[0]));
        char[] cs = "hello".toCharArray(); Arrays.fill(cs, 1, 3, '*'); p(new String(cs) + " " + Arrays.toString(Arrays.copyOf(new String[]{"a"}, 3)));
        p(Objects.hash(1, "a", null) + " " + Objects.hashCode(null) + " " + "hello".hashCode() + " " + Long.hashCode(-1L) + " " + Double.hashCode(1.5) + " " + Boolean.hashCode(true) + " " + Character.hashCode('A') + " " + new AbstractMap.SimpleEntry<>("k", "v").hashCode() + " " + Collections.singletonMap("k", 1).hashCode() + " " + new HashSet<>(Arrays.asList("x", "y")).hashCode() + " " + Float.hashCode(-0.0f) + " " + Optional.of("a").hashCode() + " " + LocalDate.of(2020, 1, 1).hashCode() + " " + Duration.ofSeconds(5).hashCode() + " " + "".hashCode() + " " + Byte.hashCode((byte) -1) + " " + Short.hashCode((short) -2));
        p(Integer.toString(Integer.MIN_VALUE, 16) + " " + Integer.toHexString(Integer.MIN_VALUE) + " " + Integer.toBinaryString(-1).length() + " " + Integer.toOctalString(8) + " " + Integer.parseInt("-7fffffff", 16) + " " + Integer.parseInt("+42") + " " + Integer.valueOf("0010") + " " + Integer.decode("0x1F") + " " + Integer.decode("-010") + " " + Integer.decode("#ff") + " " + Long.parseLong("zz", 36) + " " + Integer.parseUnsignedInt("4294967295") + " " + Integer.toUnsignedString(-1) + " " + Long.toUnsignedString(-1L) + " " + Long.divideUnsigned(-1L, 10) + " " + Integer.reverse(1) + " " + Integer.highestOneBit(100) + " " + Long.numberOfTrailingZeros(0) + " " + Integer.rotateLeft(0x80000001, 1) + " " + Integer.signum(-9) + " " + Integer.compare(3, 7) + " " + Character.getNumericValue('Ⅻ') + " " + Integer.toString(255, 2) + " " + Integer.toString(10, 99));
        for (String bad : new String[]{"", "-", "+", "2147483648", "12a", " 1", "0x10"}) {
            try { Integer.parseInt(bad); p("ok " + bad); } catch (NumberFormatException e) { p(e.getMessage()); }
        }
        try { Long.parseLong("9223372036854775808"); } catch (NumberFormatException e) { p(e.getMessage()); }
        try { Integer.parseInt("1", 40); } catch (NumberFormatException e) { p(e.getMessage()); }
        try { Double.parseDouble("1.2.3"); } catch (NumberFormatException e) { p(e.getMessage()); }
        try { Double.parseDouble(""); } catch (NumberFormatException e) { p(e.getMessage()); }
        p(Double.toString(1e7) + " " + 1e-3 + " " + 1e-4 + " " + 123456789.0 + " " + 0.1f + " " + 1.0E21 + " " + 100.0 + " " + (0.1 + 0.2) + " " + Double.MIN_VALUE + " " + Double.MAX_VALUE + " " + Float.MIN_VALUE + " " + Float.MAX_VALUE + " " + (float) 1e10 + " " + 2e-3f + " " + (double) 0.1f + " " + Double.MIN_NORMAL + " " + 4.35 + " " + 2.0E-3 + " " + 1.0E-5f + " " + 9999999.0 + " " + 1.0E7f + " " + 5e-324 + " " + 1.7976931348623157E308 / 10);
        p(Double.parseDouble("  1e3  ") + " " + Double.parseDouble("0x1.8p1") + " " + Double.parseDouble("Infinity") + " " + Double.parseDouble("-NaN") + " " + Double.parseDouble("1d") + " " + Float.parseFloat("3.4028236e38") + " " + Double.parseDouble("4.9e-325") + " " + Double.valueOf(".5") + " " + Double.parseDouble("2.2250738585072012e-308") + " " + Double.toHexString(-0.1) + " " + Double.toHexString(Double.MIN_VALUE) + " " + Float.toHexString(1.0f) + " " + Double.compare(0.0, -0.0) + " " + Double.valueOf(Double.NaN).equals(Double.NaN) + " " + (0.0 == -0.0) + " " + Double.doubleToLongBits(-0.0) + " " + Float.floatToIntBits(Float.NaN) + " " + Math.ulp(1.0) + " " + Double.isFinite(1 / 0.0));
        p(Math.round(-2.5) + " " + Math.round(2.5) + " " + Math.round(0.49999999999999994) + " " + Math.rint(2.5) + " " + Math.floorDiv(-7, 2) + " " + Math.floorMod(-7, 2) + " " + Math.abs(Integer.MIN_VALUE) + " " + Math.sqrt(-1) + " " + Math.pow(2, 0.5) + " " + Math.cbrt(-27) + " " + Math.hypot(3, 4) + " " + " " + Math.log10(1000) + " " + Math.log1p(1e-10) + " " + Math.expm1(1e-10) + " " + Math.sin(Math.PI) + " " + Math.cos(0.5) + " " + Math.tan(1) + " " + Math.atan2(-1, -1) + " " + Math.toDegrees(1) + " " + Math.signum(-0.0) + " " + Math.ceil(-0.5) + " " + Math.nextUp(1.0) + " " + Math.scalb(1.0, -1075) + " " + Math.getExponent(1000.0) + " " + Math.IEEEremainder(10, 3) + " " + Math.copySign(3, -0.0) + " " + Math.max(-0.0, 0.0) + " " + Math.min(Float.NaN, 1f) + " " + Math.sinh(1) + " " + Math.cosh(1) + " " + Math.tanh(0.5) + " " + " " + " " + Math.atan(1) + " " + Math.log(10));
        p(StrictMath.sin(1e10) + " " + StrictMath.cos(1e300) + " " + StrictMath.pow(1.0000001, 1e7) + " " + StrictMath.exp(-745.1) + " " + StrictMath.log(Double.MIN_VALUE) + " " + StrictMath.tan(1.5707963267948966) + " " + StrictMath.cbrt(2) + " " + StrictMath.atan2(1e-300, 1e300) + " " + StrictMath.expm1(-40) + " " + StrictMath.sinh(710) + " " + StrictMath.hypot(1e300, 1e300) + " " + StrictMath.log10(2) + " " + StrictMath.pow(-8, 1.0 / 3));
        try { Math.addExact(Integer.MAX_VALUE, 1); } catch (ArithmeticException e) { p(e.getMessage()); }
        try { Math.multiplyExact(Long.MAX_VALUE, 2L); } catch (ArithmeticException e) { p(e.getMessage()); }
        try { Math.toIntExact(1L << 40); } catch (ArithmeticException e) { p(e.getMessage()); }
        try { p(5 / (arr.length - arr.length)); } catch (ArithmeticException e) { p(e.getMessage()); }
    }
}
