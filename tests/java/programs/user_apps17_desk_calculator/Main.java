import java.util.*;
import java.util.function.*;

/** A desk calculator: reads commands with a Scanner, evaluates RPN and infix, prints in several formats. */
public class Main {
    enum Op {
        ADD("+", 1, (a, b) -> a + b), SUB("-", 1, (a, b) -> a - b), MUL("*", 2, (a, b) -> a * b),
        DIV("/", 2, (a, b) -> a / b), MOD("%", 2, (a, b) -> a % b), POW("^", 3, Math::pow);
        final String sym;
        final int prec;
        final DoubleBinaryOperator f;
        Op(String sym, int prec, DoubleBinaryOperator f) { this.sym = sym; this.prec = prec; this.f = f; }
        static Op of(String s) {
            for (Op o : values()) if (o.sym.equals(s)) return o;
            return null;
        }
    }

    static final Map<String, Double> vars = new TreeMap<>();
    static final EnumMap<Op, Integer> used = new EnumMap<>(Op.class);

    public static void main(String[] args) {
        String script = String.join("\n",
                "let x = 3.5",
                "let y = x * 2 ^ 3 - 1",
                "rpn 1 2 + 4 * 5 /",
                "eval (x + y) % 7",
                "eval -x ^ 2",
                "eval 1 / 0",
                "eval 0 / 0",
                "eval 2 ^ 0.5",
                "show y",
                "hex 255 -1 4096",
                "fmt 1234.5678",
                "fmt -0.000123",
                "fmt 1e300",
                "bogus 1",
                "rpn 1 +",
                "eval (1 + 2",
                "chars Ab1 _\u00e9\u0663\u2167$",
                "locale de 1.234,5 3,75 fr",
                "locale en 1,234.5 3.75 fr",
                "radix 16 ff 7fffffff -10 zz",
                "",
                "ops");
        Scanner in = new Scanner(script);
        int line = 0;
        while (in.hasNextLine()) {
            String l = in.nextLine();
            line++;
            try {
                run(l);
            } catch (RuntimeException e) {
                System.out.println(line + ": " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
    }

    static void run(String l) {
        Scanner s = new Scanner(l);
        if (!s.hasNext()) {
            System.out.println("(blank)");
            return;
        }
        String cmd = s.next();
        switch (cmd) {
            case "let": {
                String name = s.next();
                s.next("=");
                double v = infix(s.nextLine().trim());
                vars.put(name, v);
                System.out.println(name + " := " + v);
                break;
            }
            case "rpn":
                System.out.println("rpn " + rpn(s));
                break;
            case "eval":
                System.out.println("eval " + infix(s.nextLine().trim()));
                break;
            case "show":
                System.out.println(String.format("%s = %.3f %<e %<g %<a", "y", vars.get(s.next())));
                break;
            case "hex":
                while (s.hasNextInt()) {
                    int v = s.nextInt();
                    System.out.print(String.format("[%x %X %o %08x %#x %#o] ", v, v, v, v, v, v));
                }
                System.out.println();
                break;
            case "fmt": {
                double v = s.nextDouble();
                System.out.println(String.format("%f|%.0f|%10.2f|%-10.1e|%+g|%(.2f|%,.3f|%010.3f|% .4G|%.3a|%s", v, v, v, v, v, v, v, v, v, v, v));
                break;
            }
            case "chars":
                while (s.hasNext()) {
                    for (char c : s.next().toCharArray()) {
                        System.out.print(c + ":" + Character.getType(c) + (Character.isLetter(c) ? "L" : "") + (Character.isDigit(c) ? "D" + Character.digit(c, 10) : "")
                                + (Character.isJavaIdentifierStart(c) ? "S" : "") + (Character.isUpperCase(c) ? "U" : "") + Character.getNumericValue(c)
                                + Character.UnicodeBlock.of(c) + "/" + Character.UnicodeScript.of(c) + " ");
                    }
                }
                System.out.println();
                break;
            case "locale": {
                Locale loc = new Locale(s.next());
                Scanner t = new Scanner(s.nextLine()).useLocale(loc);
                StringBuilder sb = new StringBuilder("locale " + loc + ":");
                while (t.hasNext()) {
                    if (t.hasNextDouble()) sb.append(' ').append(t.nextDouble());
                    else sb.append(" <").append(t.next()).append('>');
                }
                System.out.println(sb);
                break;
            }
            case "radix": {
                int radix = s.nextInt();
                s.useRadix(radix);
                StringBuilder sb = new StringBuilder("radix " + s.radix() + ":");
                while (s.hasNext()) {
                    if (s.hasNextInt()) sb.append(' ').append(s.nextInt());
                    else if (s.hasNextLong()) sb.append(" L").append(s.nextLong());
                    else sb.append(" <").append(s.next()).append('>');
                }
                System.out.println(sb);
                break;
            }
            case "ops":
                System.out.println("ops " + used + " unused " + EnumSet.complementOf(EnumSet.copyOf(used.keySet())) + " vars " + vars);
                break;
            default:
                throw new IllegalArgumentException("unknown command " + cmd);
        }
    }

    static double rpn(Scanner s) {
        Deque<Double> st = new ArrayDeque<>();
        while (s.hasNext()) {
            if (s.hasNextDouble()) {
                st.push(s.nextDouble());
                continue;
            }
            Op op = Op.of(s.next());
            double b = st.pop(), a = st.pop();
            used.merge(op, 1, Integer::sum);
            st.push(op.f.applyAsDouble(a, b));
        }
        return st.pop();
    }

    static double infix(String text) {
        List<String> toks = new ArrayList<>();
        StringBuilder cur = new StringBuilder();
        for (char c : text.toCharArray()) {
            if (Character.isWhitespace(c)) continue;
            if ("+-*/%^()".indexOf(c) >= 0) {
                if (cur.length() > 0) { toks.add(cur.toString()); cur.setLength(0); }
                toks.add(String.valueOf(c));
            } else {
                cur.append(c);
            }
        }
        if (cur.length() > 0) toks.add(cur.toString());
        Deque<Double> vals = new ArrayDeque<>();
        Deque<String> ops = new ArrayDeque<>();
        String prev = null;
        for (String t : toks) {
            if (t.equals("(")) {
                ops.push(t);
            } else if (t.equals(")")) {
                while (!ops.peek().equals("(")) apply(vals, ops.pop());
                ops.pop();
            } else if (Op.of(t) != null) {
                if (t.equals("-") && (prev == null || Op.of(prev) != null || prev.equals("("))) {
                    vals.push(0.0);
                    ops.push("~");
                } else {
                    Op o = Op.of(t);
                    while (!ops.isEmpty() && !ops.peek().equals("(") && prec(ops.peek()) >= o.prec && o != Op.POW) apply(vals, ops.pop());
                    ops.push(t);
                }
            } else {
                vals.push(vars.containsKey(t) ? vars.get(t) : Double.parseDouble(t));
            }
            prev = t;
        }
        while (!ops.isEmpty()) {
            String o = ops.pop();
            if (o.equals("(")) throw new IllegalStateException("unbalanced ( in " + text);
            apply(vals, o);
        }
        return vals.pop();
    }

    static int prec(String o) { return o.equals("~") ? 1 : Op.of(o).prec; }

    static void apply(Deque<Double> vals, String o) {
        double b = vals.pop(), a = vals.pop();
        Op op = o.equals("~") ? Op.SUB : Op.of(o);
        used.merge(op, 1, Integer::sum);
        vals.push(op.f.applyAsDouble(a, b));
    }
}
