import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;
import java.text.ChoiceFormat;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.MessageFormat;
import java.text.NumberFormat;
import java.text.ParseException;
import java.util.*;

/**
 * An inventory and invoicing run: stock items priced in BigDecimal, invoices with tax and discount
 * lines rounded in every mode, totals printed through NumberFormat for several locales, String.format
 * and MessageFormat. The locale texts are Java 8's (run the JDK with -Djava.locale.providers=COMPAT to
 * compare: its default CLDR data has other currency and grouping texts), hence expected.out.
 */
public class Main {
    static final class Item {
        final String sku;
        final String name;
        final BigDecimal unitPrice;
        int stock;
        final int reorderLevel;

        Item(String sku, String name, String price, int stock, int reorderLevel) {
            this.sku = sku;
            this.name = name;
            this.unitPrice = new BigDecimal(price);
            this.stock = stock;
            this.reorderLevel = reorderLevel;
        }

        @Override
        public String toString() {
            return String.format("%-8s|%-18s|%10s|%5d", sku, name, unitPrice.toPlainString(), stock);
        }
    }

    static final class Line {
        final Item item;
        final int qty;
        final BigDecimal discountPct;

        Line(Item item, int qty, String discountPct) {
            this.item = item;
            this.qty = qty;
            this.discountPct = new BigDecimal(discountPct);
        }

        BigDecimal gross() {
            return item.unitPrice.multiply(BigDecimal.valueOf(qty));
        }

        BigDecimal net() {
            BigDecimal off = gross().multiply(discountPct).divide(BigDecimal.valueOf(100), 4, RoundingMode.HALF_EVEN);
            return gross().subtract(off);
        }
    }

    static class OutOfStockException extends Exception {
        final String sku;

        OutOfStockException(String sku, int wanted, int have) {
            super("not enough " + sku + ": wanted " + wanted + ", have " + have);
            this.sku = sku;
        }
    }

    static final Map<String, Item> inventory = new LinkedHashMap<>();

    static void addItem(Item i) {
        inventory.put(i.sku, i);
    }

    static void reserve(Item it, int qty) throws OutOfStockException {
        if (it.stock < qty) {
            throw new OutOfStockException(it.sku, qty, it.stock);
        }
        it.stock -= qty;
    }

    static void roundingTable() {
        System.out.println("== rounding table ==");
        String[] values = {"5.5", "2.5", "1.6", "1.1", "1.0", "-1.0", "-1.1", "-1.6", "-2.5", "-5.5", "0.125", "-0.135"};
        StringBuilder head = new StringBuilder(String.format("%8s", "value"));
        for (RoundingMode m : RoundingMode.values()) {
            head.append(String.format(" %11s", m.name()));
        }
        System.out.println(head);
        for (String v : values) {
            BigDecimal d = new BigDecimal(v);
            int scale = v.contains(".1") && v.length() > 4 ? 2 : 0;
            StringBuilder row = new StringBuilder(String.format("%8s", v));
            for (RoundingMode m : RoundingMode.values()) {
                String cell;
                try {
                    cell = d.setScale(scale, m).toString();
                } catch (ArithmeticException e) {
                    cell = "!" + e.getMessage().replace(' ', '_');
                    if (cell.length() > 11) cell = cell.substring(0, 11);
                }
                row.append(String.format(" %11s", cell));
            }
            System.out.println(row);
        }
        BigDecimal third = BigDecimal.ONE.divide(new BigDecimal(3), new MathContext(10, RoundingMode.HALF_UP));
        System.out.println("1/3 mc10 " + third + " precision " + third.precision() + " scale " + third.scale());
        try {
            BigDecimal.ONE.divide(new BigDecimal(3));
        } catch (ArithmeticException e) {
            System.out.println("exact 1/3: " + e.getMessage());
        }
        System.out.println("round mc3 " + new BigDecimal("123456.789").round(new MathContext(3, RoundingMode.HALF_DOWN)));
    }

    static void representations() {
        System.out.println("== representations ==");
        String[] vals = {"1200.00", "0.000120", "1E+3", "-12345678.9E-3", "1234.5E+7", "0E-10", "0.00", "100", "1E-7", "123.456E+10"};
        for (String s : vals) {
            BigDecimal d = new BigDecimal(s);
            BigDecimal st = d.stripTrailingZeros();
            System.out.printf("%-16s str=%-14s plain=%-20s eng=%-14s strip=%-10s scale=%d prec=%d unscaled=%s%n",
                s, d, d.toPlainString(), d.toEngineeringString(), st, d.scale(), d.precision(), d.unscaledValue());
        }
        BigDecimal a = new BigDecimal("2.50");
        BigDecimal b = new BigDecimal("2.5");
        System.out.println("equals " + a.equals(b) + " compareTo " + a.compareTo(b) + " hash " + (a.hashCode() == b.hashCode())
            + " set " + new HashSet<>(Arrays.asList(a, b)).size() + " treeset " + new TreeSet<>(Arrays.asList(a, b)).size());
        System.out.println("double ctor " + new BigDecimal(0.1) + " valueOf " + BigDecimal.valueOf(0.1) + " valueOf(long,scale) " + BigDecimal.valueOf(12345, 3));
        System.out.println("movePoint " + a.movePointLeft(3) + " " + a.movePointRight(4) + " scaleByPowerOfTen " + a.scaleByPowerOfTen(-2));
        System.out.println("pow " + new BigDecimal("1.05").pow(10) + " negate " + a.negate() + " abs " + a.negate().abs() + " signum " + a.negate().signum());
        BigDecimal[] qr = new BigDecimal("17.5").divideAndRemainder(new BigDecimal("4"));
        System.out.println("divRem " + qr[0] + " " + qr[1] + " intValueExact of 17 " + new BigDecimal("17.000").intValueExact());
        try {
            new BigDecimal("17.5").intValueExact();
        } catch (ArithmeticException e) {
            System.out.println("intValueExact 17.5: " + e.getMessage());
        }
        BigInteger big = new BigInteger("123456789012345678901234567890");
        System.out.println("bigint " + big.multiply(big).mod(BigInteger.valueOf(97)) + " hex " + big.toString(16) + " bits " + big.bitLength()
            + " gcd " + big.gcd(BigInteger.valueOf(1234567890)) + " modPow " + BigInteger.valueOf(3).modPow(big, BigInteger.valueOf(1000007)));
    }

    static void invoice(String customer, Locale loc, List<Line> lines, String taxRate) {
        System.out.println("== invoice for " + customer + " (" + loc + ") ==");
        NumberFormat cur = NumberFormat.getCurrencyInstance(loc);
        NumberFormat pct = NumberFormat.getPercentInstance(loc);
        pct.setMinimumFractionDigits(1);
        NumberFormat num = NumberFormat.getNumberInstance(loc);
        BigDecimal subtotal = BigDecimal.ZERO;
        for (Line l : lines) {
            try {
                reserve(l.item, l.qty);
            } catch (OutOfStockException e) {
                System.out.println("  skipped: " + e.getMessage());
                continue;
            }
            BigDecimal net = l.net().setScale(2, RoundingMode.HALF_UP);
            subtotal = subtotal.add(net);
            System.out.println(String.format("  %-18s x%3d %12s  -%s = %s", l.item.name, l.qty, num.format(l.item.unitPrice),
                pct.format(l.discountPct.movePointLeft(2)), cur.format(net)));
        }
        BigDecimal rate = new BigDecimal(taxRate);
        BigDecimal tax = subtotal.multiply(rate).setScale(2, RoundingMode.HALF_EVEN);
        BigDecimal total = subtotal.add(tax);
        System.out.println("  subtotal " + cur.format(subtotal));
        System.out.println("  tax " + pct.format(rate) + " " + cur.format(tax));
        System.out.println("  total " + cur.format(total) + " (" + total.toPlainString() + ")");
        System.out.println("  negative " + cur.format(total.negate()));
        try {
            Number back = cur.parse(cur.format(total));
            System.out.println("  parsed back " + back + " " + back.getClass().getSimpleName());
        } catch (ParseException e) {
            System.out.println("  parse failed at " + e.getErrorOffset());
        }
    }

    static void formats() {
        System.out.println("== String.format ==");
        double[] ds = {0.0, 1234567.891, -0.000123456, 1e-10, 123456789e10, Double.MIN_NORMAL, 1.0 / 3, -2.5};
        for (double d : ds) {
            System.out.println(String.format("[%,.2f] [%e] [%g] [%a] [%10.3e] [%-12.4g|]", d, d, d, d, d, d));
        }
        int[] is = {0, 255, -1, Integer.MAX_VALUE, Integer.MIN_VALUE, 48879};
        for (int i : is) {
            System.out.println(String.format("[%08X] [%x] [%o] [%,d] [%+d] [% d] [%(d] [%-10s|] [%010d]", i, i, i, i, i, i, i, "n" + i, i));
        }
        Calendar c = new GregorianCalendar(2024, Calendar.FEBRUARY, 29, 13, 5, 9);
        System.out.println(String.format(Locale.US, "%tY-%<tm-%<td %<tH:%<tM:%<tS %<tA %<tB %<tj %<tp %<tI %<ty %<te %<tb", c));
        System.out.println(String.format(Locale.GERMANY, "%,.3f %tA %<tB | %s %S %c %b %h %%", 9876543.21, c, "mixed", "mixed", 'x', null, "hi"));
        System.out.println(String.format(Locale.FRANCE, "%,d %,.2f %e", 1234567, 1234567.891, 1234.5));
        System.out.println(String.format("%2$s %1$s %2$s %3$5.1f%n", "a", "b", 2.25).trim());
        System.out.println(String.format("%.3s|%10.2s|%-6b|%x", "abcdef", "xyz", true, new BigInteger("-255")));
        System.out.println(String.format("%.1f %.0f %.0f %.0f %.2f", 0.05, 0.5, 1.5, 2.5, 1.005));
        System.out.println(String.format("%s %.3f %,.1f %e", new BigDecimal("12345.6789"), new BigDecimal("2.0005"), new BigDecimal("-9999999.95"), new BigDecimal("0.000123")));
        String[] bad = {"%d", "%q", "%.2d", "%-d", "%#s"};
        for (String f : bad) {
            try {
                System.out.println(String.format(f, f.equals("%d") ? "str" : (Object) 5));
            } catch (IllegalFormatException e) {
                System.out.println(f + " -> " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
    }

    static void messages() {
        System.out.println("== MessageFormat ==");
        MessageFormat mf = new MessageFormat("{0} has {1,choice,0#no items|1#one item|1<{1,number,integer} items} in stock, worth {2,number,currency}; last count {3,date,long}", Locale.US);
        Object[][] rows = {{"Widget", 0, 0.0}, {"Gadget", 1, 19.99}, {"Doohickey", 1234, 98765.4321}};
        Date when = new GregorianCalendar(2023, Calendar.JULY, 4).getTime();
        for (Object[] r : rows) {
            System.out.println(mf.format(new Object[]{r[0], r[1], r[2], when}));
        }
        System.out.println(MessageFormat.format("It''s {0} o''clock, '{'literal'}' {1} {0}", 5, "x"));
        System.out.println(MessageFormat.format("{0,number,#.##} {0,number,percent} {1,time,short} {2}", 0.4567, when, null));
        ChoiceFormat cf = new ChoiceFormat("-1#negative|0#zero|0<small|10#ten or more|100<huge");
        double[] probes = {-5, 0, 0.5, 9.99, 10, 100, 100.5, Double.NaN};
        for (double p : probes) {
            System.out.print(cf.format(p) + ";");
        }
        System.out.println();
        System.out.println("pattern " + cf.toPattern());
        try {
            System.out.println(new MessageFormat("{0} {1").format(new Object[]{1}));
        } catch (IllegalArgumentException e) {
            System.out.println("bad pattern: " + e.getMessage());
        }
        try {
            Object[] parsed = new MessageFormat("{0} costs {1,number}").parse("Bolt costs 3.75");
            System.out.println("parsed " + Arrays.toString(parsed));
        } catch (ParseException e) {
            System.out.println("parse error " + e.getMessage());
        }
        DecimalFormat df = new DecimalFormat("#,##0.00;(#,##0.00)", DecimalFormatSymbols.getInstance(Locale.US));
        df.setRoundingMode(RoundingMode.HALF_DOWN);
        for (String s : new String[]{"-1234.565", "0.005", "1234.575", "-0.004"}) {
            System.out.print(df.format(new BigDecimal(s)) + " ");
        }
        System.out.println(df.toPattern());
        DecimalFormat sci = new DecimalFormat("00.###E0");
        System.out.println(sci.format(12345) + " " + sci.format(0.00012345) + " " + new DecimalFormat("##0.#####E0").format(123456));
    }

    public static void main(String[] args) {
        addItem(new Item("A-100", "Steel bolt M8", "0.35", 5000, 500));
        addItem(new Item("A-200", "Hex nut M8", "0.12", 8000, 1000));
        addItem(new Item("B-010", "Cordless drill", "129.99", 12, 5));
        addItem(new Item("B-020", "Drill bit set", "24.50", 40, 10));
        addItem(new Item("C-001", "Safety goggles", "7.95", 3, 5));
        System.out.println(String.format("%-8s|%-18s|%10s|%5s", "SKU", "Name", "Price", "Qty"));
        for (Item i : inventory.values()) {
            System.out.println(i);
        }
        roundingTable();
        representations();
        List<Line> order1 = Arrays.asList(new Line(inventory.get("A-100"), 1200, "5"), new Line(inventory.get("A-200"), 1200, "5"),
            new Line(inventory.get("B-010"), 2, "12.5"), new Line(inventory.get("C-001"), 4, "0"));
        invoice("ACME Ltd", Locale.US, order1, "0.0825");
        List<Line> order2 = Arrays.asList(new Line(inventory.get("B-020"), 3, "33.333"), new Line(inventory.get("C-001"), 2, "10"));
        invoice("Müller GmbH", Locale.GERMANY, order2, "0.19");
        invoice("Dupont SARL", Locale.FRANCE, Arrays.asList(new Line(inventory.get("B-010"), 1, "0"), new Line(inventory.get("A-100"), 7, "2.5")), "0.2");
        invoice("Tanaka KK", Locale.JAPAN, Arrays.asList(new Line(inventory.get("B-020"), 1, "0")), "0.1");
        invoice("Rossi", Locale.ITALY, Arrays.asList(new Line(inventory.get("A-200"), 3, "1")), "0.22");
        invoice("Smith", Locale.UK, Arrays.asList(new Line(inventory.get("A-200"), 10, "50")), "0.2");
        invoice("Keller", new Locale("de", "CH"), Arrays.asList(new Line(inventory.get("B-020"), 2, "0")), "0.077");
        System.out.println("== reorder ==");
        for (Item i : inventory.values()) {
            if (i.stock <= i.reorderLevel) {
                System.out.println("reorder " + i.sku + " (" + i.stock + " <= " + i.reorderLevel + ")");
            }
        }
        formats();
        messages();
    }
}
