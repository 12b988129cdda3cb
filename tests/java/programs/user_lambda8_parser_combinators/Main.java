import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A small parser-combinator library (Parser<T> over an input position, with map/flatMap/or/many/
// sepBy and lazy references for recursive grammars), used for an arithmetic grammar and a JSON
// grammar; the JSON document is about 100 KB, parsed, pretty-printed and queried with streams.
public class Main {
    static final class Result<T> {
        final T value; final int pos; final String error; final int errorPos;
        private Result(T value, int pos, String error, int errorPos) {
            this.value = value; this.pos = pos; this.error = error; this.errorPos = errorPos;
        }
        static <T> Result<T> ok(T value, int pos) { return new Result<>(value, pos, null, -1); }
        static <T> Result<T> fail(String error, int at) { return new Result<>(null, -1, error, at); }
        boolean ok() { return error == null; }
        @SuppressWarnings("unchecked") <U> Result<U> cast() { return (Result<U>) this; }
    }

    @FunctionalInterface
    interface Parser<T> {
        Result<T> parse(String in, int pos);

        default <U> Parser<U> map(Function<? super T, ? extends U> f) {
            return (in, pos) -> {
                Result<T> r = parse(in, pos);
                return r.ok() ? Result.ok(f.apply(r.value), r.pos) : r.cast();
            };
        }
        default <U> Parser<U> flatMap(Function<? super T, Parser<U>> f) {
            return (in, pos) -> {
                Result<T> r = parse(in, pos);
                return r.ok() ? f.apply(r.value).parse(in, r.pos) : r.cast();
            };
        }
        default Parser<T> or(Parser<? extends T> other) {
            return (in, pos) -> {
                Result<T> r = parse(in, pos);
                if (r.ok()) return r;
                Result<? extends T> s = other.parse(in, pos);
                if (s.ok()) return Result.ok(s.value, s.pos);
                return r.errorPos >= s.errorPos ? r : s.cast();
            };
        }
        default Parser<List<T>> many() {
            return (in, pos) -> {
                List<T> out = new ArrayList<>();
                int p = pos;
                while (true) {
                    Result<T> r = parse(in, p);
                    if (!r.ok() || r.pos == p) return Result.ok(out, p);
                    out.add(r.value);
                    p = r.pos;
                }
            };
        }
        default Parser<List<T>> many1() {
            return flatMap(first -> many().map(rest -> { List<T> l = new ArrayList<>(); l.add(first); l.addAll(rest); return l; }));
        }
        default <S> Parser<List<T>> sepBy(Parser<S> sep) {
            Parser<T> self = this;
            Parser<List<T>> nonEmpty = flatMap(first -> sep.flatMap(s -> self).many().map(rest -> {
                List<T> l = new ArrayList<>(rest.size() + 1);
                l.add(first);
                l.addAll(rest);
                return l;
            }));
            return nonEmpty.or(Parsers.pure(Collections.<T>emptyList()));
        }
        default <S> Parser<T> skip(Parser<S> after) { return flatMap(v -> after.map(x -> v)); }
        default <S> Parser<S> then(Parser<S> next) { return flatMap(v -> next); }
        default Parser<T> token() { return skip(Parsers.WS); }
        default Parser<Optional<T>> optional() {
            return this.<Optional<T>>map(Optional::of).or(Parsers.pure(Optional.empty()));
        }
        default Parser<T> label(String what) {
            return (in, pos) -> {
                Result<T> r = parse(in, pos);
                return r.ok() || r.errorPos > pos ? r : Result.fail("expected " + what, pos);
            };
        }
    }

    static final class Parsers {
        static <T> Parser<T> pure(T v) { return (in, pos) -> Result.ok(v, pos); }
        static Parser<Character> satisfy(String what, IntPredicate p) {
            return (in, pos) -> pos < in.length() && p.test(in.charAt(pos))
                    ? Result.ok(in.charAt(pos), pos + 1) : Result.fail("expected " + what, pos);
        }
        static Parser<Character> ch(char c) { return satisfy("'" + c + "'", x -> x == c); }
        static Parser<String> literal(String s) {
            return (in, pos) -> in.startsWith(s, pos) ? Result.ok(s, pos + s.length()) : Result.fail("expected \"" + s + "\"", pos);
        }
        static final Parser<String> WS = (in, pos) -> {
            int p = pos;
            while (p < in.length() && Character.isWhitespace(in.charAt(p))) p++;
            return Result.ok(in.substring(pos, p), p);
        };
        static <T> Parser<T> lazy(Supplier<Parser<T>> s) { return (in, pos) -> s.get().parse(in, pos); }
        static <A, B, C> Parser<C> seq(Parser<A> a, Parser<B> b, BiFunction<? super A, ? super B, ? extends C> f) {
            return a.flatMap(x -> b.map(y -> f.apply(x, y)));
        }
        @SafeVarargs
        static <T> Parser<T> choice(Parser<? extends T>... ps) {
            Parser<T> acc = (in, pos) -> Result.fail("no alternative", pos);
            for (Parser<? extends T> p : ps) acc = acc.or(p);
            return acc;
        }
        static <T> Parser<T> chainLeft(Parser<T> operand, Parser<BinaryOperator<T>> op) {
            return operand.flatMap(first -> seq(op, operand, (f, y) -> (UnaryOperator<T>) x -> f.apply(x, y)).many()
                    .map(fs -> fs.stream().reduce(first, (acc, f) -> f.apply(acc), (a, b) -> { throw new AssertionError(); })));
        }
        static <T> T run(Parser<T> p, String in) {
            Result<T> r = WS.then(p).parse(in, 0);
            if (!r.ok()) throw new IllegalArgumentException(r.error + " at " + r.errorPos);
            if (r.pos != in.length()) throw new IllegalArgumentException("trailing input at " + r.pos);
            return r.value;
        }
    }

    // ---- arithmetic ----
    static final class Arith {
        static Parser<Long> expr;
        static final Parser<Long> NUMBER = Parsers.satisfy("digit", Character::isDigit).many1()
                .map(ds -> ds.stream().map(String::valueOf).collect(Collectors.joining()))
                .map(Long::parseLong).token().label("number");
        static final Parser<Long> ATOM = Parsers.<Long>choice(
                NUMBER,
                Parsers.ch('(').token().then(Parsers.lazy(() -> expr)).skip(Parsers.ch(')').token()),
                Parsers.ch('-').token().then(Parsers.lazy(() -> Arith.ATOM_REF)).map(v -> -v));
        static Parser<Long> ATOM_REF = ATOM;
        static final Parser<BinaryOperator<Long>> MUL = Parsers.<BinaryOperator<Long>>choice(
                Parsers.ch('*').token().map(c -> (a, b) -> a * b),
                Parsers.ch('/').token().map(c -> Math::floorDiv),
                Parsers.ch('%').token().map(c -> Math::floorMod));
        static final Parser<BinaryOperator<Long>> ADD = Parsers.<BinaryOperator<Long>>choice(
                Parsers.ch('+').token().map(c -> Long::sum),
                Parsers.ch('-').token().map(c -> (a, b) -> a - b));
        static {
            Parser<Long> term = Parsers.chainLeft(ATOM, MUL);
            expr = Parsers.chainLeft(term, ADD);
        }
    }

    // ---- JSON ----
    static final class Json {
        static Parser<Object> value;
        static final Parser<String> STRING = (in, pos) -> {
            if (pos >= in.length() || in.charAt(pos) != '"') return Result.fail("expected string", pos);
            StringBuilder sb = new StringBuilder();
            int p = pos + 1;
            while (p < in.length()) {
                char c = in.charAt(p++);
                if (c == '"') return Result.ok(sb.toString(), p);
                if (c == '\\') {
                    if (p >= in.length()) break;
                    char e = in.charAt(p++);
                    switch (e) {
                        case 'n': sb.append('\n'); break;
                        case 't': sb.append('\t'); break;
                        case 'u': sb.append((char) Integer.parseInt(in.substring(p, p + 4), 16)); p += 4; break;
                        default: sb.append(e);
                    }
                } else sb.append(c);
            }
            return Result.fail("unterminated string", pos);
        };
        static final Parser<Object> NUMBER = Parsers.seq(
                Parsers.ch('-').optional(),
                Parsers.satisfy("digit", c -> Character.isDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+').many1(),
                (sign, ds) -> {
                    String s = (sign.isPresent() ? "-" : "") + ds.stream().map(String::valueOf).collect(Collectors.joining());
                    return s.contains(".") || s.contains("e") || s.contains("E") ? (Object) Double.valueOf(s) : (Object) Long.valueOf(s);
                }).label("number");
        static final Parser<Map<String, Object>> OBJECT =
                Parsers.ch('{').token().then(
                        Parsers.seq(STRING.token().skip(Parsers.ch(':').token()), Parsers.lazy(() -> value),
                                (k, v) -> new AbstractMap.SimpleImmutableEntry<>(k, v))
                                .sepBy(Parsers.ch(',').token()))
                        .skip(Parsers.ch('}').label("'}'"))
                        .map(es -> es.stream().collect(LinkedHashMap::new, (m, e) -> m.put(e.getKey(), e.getValue()), Map::putAll));
        static final Parser<List<Object>> ARRAY =
                Parsers.ch('[').token().then(Parsers.lazy(() -> value).sepBy(Parsers.ch(',').token()))
                        .skip(Parsers.ch(']').label("']'"));
        static {
            value = Parsers.<Object>choice(
                    STRING, NUMBER, OBJECT, ARRAY,
                    Parsers.literal("true").map(x -> Boolean.TRUE),
                    Parsers.literal("false").map(x -> Boolean.FALSE),
                    Parsers.literal("null").map(x -> (Object) null)).token().label("value");
        }

        static void print(Object v, StringBuilder out, int indent) {
            BiConsumer<StringBuilder, Integer> pad = (sb, n) -> IntStream.range(0, n).forEach(i -> sb.append("  "));
            if (v instanceof Map) {
                Map<?, ?> m = (Map<?, ?>) v;
                if (m.isEmpty()) { out.append("{}"); return; }
                out.append("{\n");
                Iterator<? extends Map.Entry<?, ?>> it = m.entrySet().iterator();
                while (it.hasNext()) {
                    Map.Entry<?, ?> e = it.next();
                    pad.accept(out, indent + 1);
                    quote(String.valueOf(e.getKey()), out);
                    out.append(": ");
                    print(e.getValue(), out, indent + 1);
                    out.append(it.hasNext() ? ",\n" : "\n");
                }
                pad.accept(out, indent);
                out.append('}');
            } else if (v instanceof List) {
                List<?> l = (List<?>) v;
                out.append('[');
                out.append(l.stream().map(x -> { StringBuilder sb = new StringBuilder(); print(x, sb, indent); return sb.toString(); })
                        .collect(Collectors.joining(", ")));
                out.append(']');
            } else if (v instanceof String) {
                quote((String) v, out);
            } else out.append(v);
        }
        static void quote(String s, StringBuilder out) {
            out.append('"');
            s.chars().forEach(c -> {
                if (c == '"' || c == '\\') out.append('\\').append((char) c);
                else if (c == '\n') out.append("\\n");
                else if (c < 0x20 || c > 0x7e) out.append(String.format("\\u%04x", c));
                else out.append((char) c);
            });
            out.append('"');
        }
    }

    static String makeDocument(int records) {
        Random rnd = new Random(42);
        String[] cities = {"Lisbon", "Oslo", "Kyoto", "Quito", "Perth", "Tunis", "Zurich", "Alesund"};
        String[] tags = {"new", "vip", "late", "bulk", "gift", "return"};
        StringBuilder sb = new StringBuilder("{\"generated\": \"2024-01-01\", \"orders\": [\n");
        for (int i = 0; i < records; i++) {
            if (i > 0) sb.append(",\n");
            sb.append("  {\"id\": ").append(1000 + i)
              .append(", \"city\": \"").append(cities[rnd.nextInt(cities.length)]).append('"')
              .append(", \"total\": ").append(rnd.nextInt(100000) / 100.0)
              .append(", \"items\": ").append(rnd.nextInt(9) + 1)
              .append(", \"paid\": ").append(rnd.nextBoolean())
              .append(", \"note\": ").append(rnd.nextInt(5) == 0 ? "null" : "\"line\\none \\\"q\\\"\"")
              .append(", \"tags\": [");
            int n = rnd.nextInt(3);
            for (int t = 0; t < n; t++) sb.append(t > 0 ? ", " : "").append('"').append(tags[rnd.nextInt(tags.length)]).append('"');
            sb.append("]}");
        }
        return sb.append("\n], \"count\": ").append(records).append("}").toString();
    }

    public static void main(String[] args) {
        Stream.of("1 + 2 * 3", "(1 + 2) * 3", "100 / 7 % 5", "-7 / 2", "2 * (3 + 4) * -(1 - 6)", "1 +", "(2", "8 - 3 - 2")
              .forEach(src -> Attempt.attempt(src, () -> Parsers.run(Arith.expr, src)));

        // a long generated expression: left-associative chains of a few thousand operands
        String longExpr = IntStream.rangeClosed(1, 3000).mapToObj(i -> i % 3 == 0 ? "(" + i + " * 2)" : String.valueOf(i))
                .collect(Collectors.joining(" + "));
        System.out.println("long expression = " + Parsers.run(Arith.expr, longExpr)
                + " (closed form " + LongStream.rangeClosed(1, 3000).map(i -> i % 3 == 0 ? 2 * i : i).sum() + ")");

        Stream.of("{\"a\": [1, 2.5, -3e2, true, null], \"b\": {\"c\": \"x\\u00e9\\n\"}}", "[]", "{}", "[1, 2,]", "{\"a\" 1}", "[1 2]", "\"open")
              .forEach(src -> Attempt.attempt("json " + src, () -> {
                  StringBuilder sb = new StringBuilder();
                  Json.print(Parsers.run(Json.value, src), sb, 0);
                  return sb.toString().replace("\n", "|");
              }));

        // toMap refuses a null value (its map's merge does), as a user finds when collecting JSON members
        Attempt.attempt("toMap with a null member", () -> Stream.of("a", "b").collect(Collectors.toMap(k -> k,
                k -> k.equals("b") ? null : k, (x, y) -> y, LinkedHashMap::new)));

        String doc = makeDocument(900);
        System.out.println("document length " + doc.length());
        @SuppressWarnings("unchecked")
        Map<String, Object> root = (Map<String, Object>) Parsers.run(Json.value, doc);
        @SuppressWarnings("unchecked")
        List<Map<String, Object>> orders = (List<Map<String, Object>>) (List<?>) root.get("orders");
        System.out.println("keys " + root.keySet() + " orders " + orders.size() + " count " + root.get("count"));

        Map<String, DoubleSummaryStatistics> byCity = orders.stream().collect(Collectors.groupingBy(
                o -> (String) o.get("city"), TreeMap::new, Collectors.summarizingDouble(o -> (Double) o.get("total"))));
        byCity.forEach((c, s) -> System.out.printf("%-8s n=%d sum=%.2f min=%.2f max=%.2f%n", c, s.getCount(), s.getSum(), s.getMin(), s.getMax()));
        Map<Boolean, Long> paid = orders.stream().collect(Collectors.partitioningBy(o -> (Boolean) o.get("paid"), Collectors.counting()));
        System.out.println("paid " + paid);
        Map<String, Long> tagCounts = orders.stream()
                .flatMap(o -> ((List<?>) o.get("tags")).stream().map(String.class::cast))
                .collect(Collectors.groupingBy(Function.identity(), TreeMap::new, Collectors.counting()));
        System.out.println("tags " + tagCounts);
        System.out.println("notes null " + orders.stream().map(o -> o.get("note")).filter(Objects::isNull).count());
        Optional<Map<String, Object>> biggest = orders.stream().max(Comparator.comparingDouble((Map<String, Object> o) -> (Double) o.get("total"))
                .thenComparing(o -> (Long) o.get("id"), Comparator.reverseOrder()));
        System.out.println("biggest " + biggest.map(o -> o.get("id") + "@" + o.get("total")).orElse("none"));
        long items = orders.stream().mapToLong(o -> (Long) o.get("items")).sum();
        System.out.println("items " + items);

        StringBuilder pretty = new StringBuilder();
        Json.print(root, pretty, 0);
        String text = pretty.toString();
        System.out.println("pretty length " + text.length() + " lines " + text.chars().filter(c -> c == '\n').count());
        System.out.println("pretty hash " + text.hashCode());
        System.out.println(text.substring(0, text.indexOf("},") + 2));
        // the pretty-printed text parses back to an equal tree
        Object again = Parsers.run(Json.value, text);
        System.out.println("round trip equal " + root.equals(again));
    }
}
