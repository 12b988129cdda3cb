import com.google.common.base.*;
import com.google.common.cache.*;
import com.google.common.collect.*;
import com.google.gson.*;
import com.google.gson.reflect.TypeToken;
import com.google.gson.stream.*;
import java.io.IOException;
import java.util.*;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.Function;
import java.util.stream.*;
import org.apache.commons.collections4.*;
import org.apache.commons.lang3.*;
import org.apache.commons.lang3.tuple.*;
import org.joda.time.*;
import org.jsoup.Jsoup;
import org.jsoup.nodes.*;
import com.google.common.collect.FluentIterable;
import com.google.common.base.Predicate;
import com.google.common.collect.Range;
import java.util.Optional;

/** Lambdas handed to the library jars a Java 8 application commonly uses. */
public class Main {
    static final class Book {
        final String title, author; final int year; final double price; final List<String> tags;
        Book(String title, String author, int year, double price, String... tags) {
            this.title = title; this.author = author; this.year = year; this.price = price; this.tags = Arrays.asList(tags);
        }
        String getAuthor() { return author; }
        int getYear() { return year; }
        @Override public String toString() { return title; }
    }

    static final List<Book> BOOKS = Arrays.asList(
            new Book("Dune", "Herbert", 1965, 9.99, "sf", "classic"),
            new Book("Emma", "Austen", 1815, 4.5, "classic", "romance"),
            new Book("Neuromancer", "Gibson", 1984, 12.0, "sf", "cyberpunk"),
            new Book("Persuasion", "Austen", 1817, 5.25, "classic"),
            new Book("Count Zero", "Gibson", 1986, 11.0, "sf"),
            new Book("Hyperion", "Simmons", 1989, 14.75, "sf", "epic"));

    static void guava() throws ExecutionException {
        FluentIterable<String> titles = FluentIterable.from(BOOKS).filter(b -> b.year > 1900)
                .transform(b -> b.title.toUpperCase()).limit(3);
        System.out.println("fluent " + titles + " " + titles.size() + " first " + titles.first().orNull());
        System.out.println("anyMatch " + FluentIterable.from(BOOKS).anyMatch(b -> b.price > 14)
                + " index " + FluentIterable.from(BOOKS).transformAndConcat(b -> b.tags).toSortedSet(Ordering.natural()));
        Ordering<Book> byAuthorThenYear = Ordering.natural().onResultOf((Book b) -> b.author)
                .compound(Ordering.natural().reverse().onResultOf(b -> b.year));
        System.out.println("ordering " + byAuthorThenYear.sortedCopy(BOOKS) + " greatest2 "
                + Ordering.natural().onResultOf((Book b) -> b.price).greatestOf(BOOKS, 2)
                + " min " + byAuthorThenYear.min(BOOKS));
        System.out.println("ordering as comparator " + BOOKS.stream().sorted(byAuthorThenYear.reverse()).map(b -> b.title).collect(Collectors.joining(",")));

        ListMultimap<String, Book> byAuthor = Multimaps.index(BOOKS, b -> b.author);
        System.out.println("multimap " + byAuthor + " keys " + byAuthor.keySet());
        SetMultimap<String, String> tagIndex = MultimapBuilder.treeKeys().treeSetValues().build();
        BOOKS.forEach(b -> b.tags.forEach(t -> tagIndex.put(t, b.title)));
        System.out.println("tags " + tagIndex);
        tagIndex.asMap().forEach((k, v) -> System.out.println("  " + k + " -> " + v.size()));
        Multimap<Integer, String> decades = Multimaps.transformValues(
                Multimaps.index(BOOKS, b -> b.year / 10 * 10), b -> b.title);
        System.out.println("decades " + decades);
        Multiset<String> authors = BOOKS.stream().map(Book::getAuthor).collect(Collectors.toCollection(TreeMultiset::create));
        System.out.println("multiset " + authors + " " + Multisets.copyHighestCountFirst(authors));
        ImmutableMap<String, Double> prices = BOOKS.stream().collect(ImmutableMap.toImmutableMap(b -> b.title, b -> b.price));
        System.out.println("immutable " + prices + " " + Maps.filterValues(prices, p -> p < 10).keySet());
        System.out.println("transformed " + Maps.transformValues(new TreeMap<>(prices), p -> Math.round(p)));
        System.out.println("lists " + Lists.transform(Arrays.asList(1, 2, 3), i -> i * i) + " "
                + Lists.partition(BOOKS, 4) + " " + Iterables.getLast(Iterables.filter(BOOKS, b -> b.author.startsWith("A"))));

        AtomicInteger loads = new AtomicInteger();
        LoadingCache<Integer, String> cache = CacheBuilder.newBuilder().maximumSize(3).recordStats()
                .build(CacheLoader.from(k -> { loads.incrementAndGet(); return "v" + k * k; }));
        for (int k : new int[] {1, 2, 1, 3, 4, 1, 5, 2}) System.out.print(cache.get(k) + " ");
        System.out.println("loads " + loads + " size " + cache.size() + " hits " + cache.stats().hitCount());
        LoadingCache<String, Integer> lengths = CacheBuilder.newBuilder()
                .build(CacheLoader.from(String::length));
        System.out.println("method ref loader " + lengths.getUnchecked("hello") + " " + lengths.asMap());
        Cache<String, String> plain = CacheBuilder.newBuilder().build();
        System.out.println("callable " + plain.get("k", () -> "computed") + " " + plain.get("k", () -> "again"));
        try {
            CacheBuilder.newBuilder().build(CacheLoader.from((String k) -> (String) null)).getUnchecked("x");
        } catch (CacheLoader.InvalidCacheLoadException e) {
            System.out.println("null load: " + e.getClass().getSimpleName());
        }

        Splitter kv = Splitter.on(',').trimResults().omitEmptyStrings();
        System.out.println("splitter " + kv.splitToList(" a, b ,,c ") + " "
                + Splitter.on(';').withKeyValueSeparator('=').split("x=1;y=2") + " "
                + Joiner.on('|').useForNull("-").join(Arrays.asList("p", null, "q")));
        Predicate<String> notEmpty = s -> !Strings.isNullOrEmpty(s);
        System.out.println("predicates " + Collections2.filter(Arrays.asList("", "a", null, "b"), Predicates.and(Predicates.notNull(), notEmpty))
                + " " + com.google.common.base.Optional.fromNullable(null).transform(o -> "x").or("absent")
                + " " + MoreObjects.toStringHelper("Book").add("n", 1).omitNullValues().add("z", null).toString());
        Table<String, Integer, Double> table = TreeBasedTable.create();
        BOOKS.forEach(b -> table.put(b.author, b.year, b.price));
        System.out.println("table " + table.rowMap() + " col " + table.column(1984));
        Range<Integer> modern = Range.closedOpen(1900, 2000);
        System.out.println("range " + modern + " " + BOOKS.stream().filter(b -> modern.contains(b.year)).count()
                + " " + ContiguousSet.create(Range.closed(1, 5), DiscreteDomain.integers()).stream().mapToInt(i -> i).sum());
        System.out.println("streams " + com.google.common.collect.Streams.zip(Stream.of("a", "b"), Stream.of(1, 2), (s, i) -> s + i).collect(Collectors.toList())
                + " " + com.google.common.collect.Streams.mapWithIndex(Stream.of("x", "y"), (s, i) -> s + i).collect(Collectors.toList()));
    }

    static void commons() {
        Pair<String, Integer> p = Pair.of("answer", 42);
        Triple<Integer, String, Boolean> t = ImmutableTriple.of(1, "two", true);
        System.out.println(p + " " + t + " " + p.getLeft().length() + " " + MutablePair.of("a", "b").getRight());
        List<Pair<String, Integer>> pairs = BOOKS.stream().map(b -> Pair.of(b.author, b.year)).sorted().collect(Collectors.toList());
        System.out.println("sorted pairs " + pairs);
        System.out.println(StringUtils.join(BOOKS.stream().map(b -> StringUtils.abbreviate(b.title, 6)).iterator(), ";") + " "
                + StringUtils.capitalize("lambda") + " " + StringUtils.repeat("ab", "-", 3) + " "
                + Arrays.stream(StringUtils.split("a:b::c", ':')).map(StringUtils::reverse).collect(Collectors.toList()));
        System.out.println(ObjectUtils.defaultIfNull(null, "dflt") + " " + ObjectUtils.firstNonNull(null, "first", "second") + " "
                + Validate.notEmpty("ok") + " " + ArrayUtils.toString(ArrayUtils.addAll(new int[] {1}, 2, 3)));
        try {
            Validate.isTrue(BOOKS.stream().allMatch(b -> b.price < 10), "expensive: %d", BOOKS.stream().filter(b -> b.price >= 10).count());
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        Map<String, List<String>> byAuthor = new TreeMap<>();
        BOOKS.forEach(b -> byAuthor.computeIfAbsent(b.author, k -> new ArrayList<>()).add(b.title));
        System.out.println(byAuthor);

        Collection<Book> cheap = CollectionUtils.select(BOOKS, b -> b.price < 10);
        Collection<String> names = CollectionUtils.collect(cheap, b -> b.title);
        System.out.println("commons collections " + names + " " + CollectionUtils.countMatches(BOOKS, b -> b.tags.contains("sf"))
                + " " + IterableUtils.find(BOOKS, b -> b.year < 1816) + " " + IterableUtils.matchesAll(BOOKS, b -> b.year > 1800));
        MultiValuedMap<Integer, String> mv = new org.apache.commons.collections4.multimap.ArrayListValuedHashMap<>();
        BOOKS.forEach(b -> mv.put(b.title.length(), b.title));
        System.out.println(new TreeMap<>(mv.asMap()));
        Bag<String> bag = new org.apache.commons.collections4.bag.TreeBag<>();
        BOOKS.stream().flatMap(b -> b.tags.stream()).forEach(bag::add);
        System.out.println("bag " + bag + " sf=" + bag.getCount("sf"));
        Map<String, Integer> lazy = MapUtils.lazyMap(new TreeMap<String, Integer>(), (Transformer<String, Integer>) String::length);
        lazy.get("four");
        lazy.get("seven");
        System.out.println("lazy " + lazy);
        Transformer<Integer, Integer> chained = ChainedTransformer.chainedTransformer(x -> x + 1, x -> x * 10);
        System.out.println("chained " + chained.transform(4));
    }

    interface ChainedTransformer {
        @SafeVarargs
        static <T> Transformer<T, T> chainedTransformer(Transformer<T, T>... ts) {
            return org.apache.commons.collections4.functors.ChainedTransformer.chainedTransformer(ts);
        }
    }

    static final class Money { final long cents; final String currency; Money(long c, String cur) { cents = c; currency = cur; } }

    static <T> TypeAdapter<T> adapter(Function<T, String> write, Function<String, T> read) {
        return new TypeAdapter<T>() {
            @Override public void write(JsonWriter out, T value) throws IOException {
                if (value == null) out.nullValue(); else out.value(write.apply(value));
            }
            @Override public T read(JsonReader in) throws IOException {
                if (in.peek() == JsonToken.NULL) { in.nextNull(); return null; }
                return read.apply(in.nextString());
            }
        };
    }

    static final class Invoice {
        String id; Money total; List<Money> lines; LocalDate due;
    }

    static void gsonJoda() {
        Gson gson = new GsonBuilder()
                .registerTypeAdapter(Money.class, adapter((Money m) -> m.cents / 100 + "." + String.format("%02d", m.cents % 100) + " " + m.currency,
                        s -> { String[] parts = s.split(" "); return new Money(Math.round(Double.parseDouble(parts[0]) * 100), parts[1]); }))
                .registerTypeAdapter(LocalDate.class, adapter(LocalDate::toString, LocalDate::parse).nullSafe())
                .registerTypeAdapter(Book.class, (JsonSerializer<Book>) (b, type, ctx) -> {
                    JsonObject o = new JsonObject();
                    o.addProperty("title", b.title);
                    o.add("tags", ctx.serialize(b.tags));
                    return o;
                })
                .create();
        Invoice inv = new Invoice();
        inv.id = "INV-7";
        inv.lines = Arrays.asList(new Money(1999, "EUR"), new Money(501, "EUR"));
        inv.total = new Money(inv.lines.stream().mapToLong(m -> m.cents).sum(), "EUR");
        inv.due = new LocalDate(2024, 2, 28).plusDays(2);
        String json = gson.toJson(inv);
        System.out.println(json);
        Invoice back = gson.fromJson(json, Invoice.class);
        System.out.println(back.id + " " + back.total.cents + " " + back.lines.stream().map(m -> m.cents + m.currency).collect(Collectors.toList())
                + " " + back.due + " " + back.due.getDayOfWeek());
        System.out.println(gson.toJson(BOOKS.subList(0, 2)));
        List<Map<String, Object>> parsed = new Gson().fromJson("[{\"a\":1,\"b\":[true,null]},{\"a\":2.5}]",
                new TypeToken<List<Map<String, Object>>>() { }.getType());
        System.out.println(parsed + " " + parsed.stream().mapToDouble(m -> ((Number) m.get("a")).doubleValue()).sum());
        JsonArray arr = JsonParser.parseString("[3,1,2]").getAsJsonArray();
        System.out.println(StreamSupportHelper.stream(arr).mapToInt(JsonElement::getAsInt).sorted().boxed().collect(Collectors.toList()));

        DateTime start = new DateTime(2024, 3, 30, 22, 15, DateTimeZone.UTC);
        List<String> schedule = Stream.iterate(start, d -> d.plusHours(7)).limit(4).map(d -> d.toString("yyyy-MM-dd HH:mm EEE", Locale.ENGLISH)).collect(Collectors.toList());
        System.out.println(schedule);
        Interval iv = new Interval(start, start.plusDays(40));
        System.out.println(iv.toDuration().getStandardHours() + "h " + new Period(start, start.plusDays(40).plusMinutes(3)) + " "
                + Stream.of(new LocalDate(2024, 1, 31), new LocalDate(2023, 12, 25), new LocalDate(2024, 2, 29))
                .sorted().map(d -> d.plusMonths(1).toString()).collect(Collectors.joining(",")));

        Document doc = Jsoup.parse("<ul><li class=a>One <b>1</b></li><li>Two</li><li class=a>Three</li></ul><p>x</p>");
        System.out.println(doc.select("li").stream().filter(e -> e.hasClass("a")).map(Element::text).collect(Collectors.toList())
                + " " + doc.select("li").eachText() + " " + doc.body().children().stream().map(Element::tagName).collect(Collectors.joining("/")));
    }

    static final class StreamSupportHelper {
        static Stream<JsonElement> stream(Iterable<JsonElement> it) {
            return java.util.stream.StreamSupport.stream(it.spliterator(), false);
        }
    }

    public static void main(String[] args) throws Exception {
        guava();
        commons();
        gsonJoda();
    }
}
