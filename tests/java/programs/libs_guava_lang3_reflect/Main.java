import com.google.common.base.*;
import com.google.common.collect.*;
import com.google.common.hash.*;
import com.google.common.primitives.*;
import com.google.common.reflect.*;
import com.google.common.util.concurrent.*;
import com.google.common.eventbus.*;
import org.apache.commons.lang3.ClassUtils;
import org.apache.commons.lang3.StringUtils;
import org.apache.commons.lang3.builder.*;
import org.apache.commons.lang3.exception.ExceptionUtils;
import org.apache.commons.lang3.reflect.FieldUtils;
import org.apache.commons.lang3.reflect.MethodUtils;
import org.apache.commons.lang3.text.WordUtils;
import org.apache.commons.lang3.tuple.Pair;
import org.apache.commons.lang3.tuple.Triple;
import java.lang.reflect.Method;
import java.nio.charset.StandardCharsets;
import java.util.*;
import java.util.concurrent.*;
import java.util.stream.Collectors;

public class Main {
    public static class Base {
        protected String id = "b-1";
        private transient int cache = 9;
        static int COUNT = 3;
    }

    public static class Item extends Base implements Comparable<Item> {
        private final String name;
        private final int qty;
        private final double price;
        private final List<String> tags;
        private final int[] dims;
        Item(String name, int qty, double price, List<String> tags, int... dims) { this.name = name; this.qty = qty; this.price = price; this.tags = tags; this.dims = dims; }
        @Override public boolean equals(Object o) { return EqualsBuilder.reflectionEquals(this, o); }
        @Override public int hashCode() { return HashCodeBuilder.reflectionHashCode(this); }
        @Override public String toString() { return ToStringBuilder.reflectionToString(this, ToStringStyle.SHORT_PREFIX_STYLE); }
        @Override public int compareTo(Item o) { return CompareToBuilder.reflectionCompare(this, o, "tags"); }
        public String getName() { return name; }
        public int getQty() { return qty; }
        public String label(String prefix, int n) { return prefix + name + "x" + n; }
    }

    static class Order implements Diffable<Order> {
        String customer; int lines; boolean paid;
        Order(String c, int l, boolean p) { customer = c; lines = l; paid = p; }
        public DiffResult<Order> diff(Order o) {
            return new DiffBuilder<>(this, o, ToStringStyle.SHORT_PREFIX_STYLE)
                .append("customer", customer, o.customer).append("lines", lines, o.lines).append("paid", paid, o.paid).build();
        }
    }

    interface Greeter { String greet(String who); int times(int a, int b); }

    static final class Audit {
        final List<String> seen = new ArrayList<>();
        @Subscribe public void onString(String s) { seen.add("string:" + s); }
        @Subscribe public void onNumber(Number n) { seen.add("number:" + n); }
        @Subscribe public void onInteger(Integer i) { seen.add("integer:" + i); }
    }

    enum Level { LOW, MEDIUM, HIGH }

    public static void main(String[] args) throws Exception {
        // commons-lang3 reflection-based builders
        Item a = new Item("bolt", 4, 0.25, Arrays.asList("steel", "m6"), 6, 20);
        Item b = new Item("bolt", 4, 0.25, Arrays.asList("steel", "m6"), 6, 20);
        Item c = new Item("nut", 10, 0.05, Collections.singletonList("steel"), 6);
        System.out.println(a);
        System.out.println(ToStringBuilder.reflectionToString(c, ToStringStyle.MULTI_LINE_STYLE).replaceAll("@[0-9a-f]+", "@"));
        System.out.println(ToStringBuilder.reflectionToString(c, ToStringStyle.JSON_STYLE));
        System.out.println(new ReflectionToStringBuilder(a, ToStringStyle.NO_CLASS_NAME_STYLE).setExcludeFieldNames("tags", "id").toString());
        System.out.println(ReflectionToStringBuilder.toString(a, ToStringStyle.SIMPLE_STYLE, true, true));
        System.out.println("equals " + a.equals(b) + " " + a.equals(c) + " hash " + (a.hashCode() == b.hashCode()) + " " + a.hashCode()
            + " compare " + a.compareTo(c) + " " + c.compareTo(a) + " " + a.compareTo(b));
        System.out.println(new ToStringBuilder(a, ToStringStyle.SHORT_PREFIX_STYLE).append("n", 3).append("arr", new long[] {1, 2}).append("nil", (Object) null)
            .append("map", ImmutableMap.of("k", 1)).toString());
        System.out.println("hashBuilder " + new HashCodeBuilder(17, 37).append("x").append(3L).append(new double[] {1.5}).append(true).toHashCode()
            + " equalsBuilder " + new EqualsBuilder().append(1.0, 1.0).append(new int[] {1}, new int[] {1}).append("a", "b").isEquals()
            + " compareBuilder " + new CompareToBuilder().append("a", "a").append(2.0f, 1.5f).toComparison());
        DiffResult<Order> diff = new Order("ann", 3, false).diff(new Order("ann", 4, true));
        System.out.println("diff " + diff + " count " + diff.getNumberOfDiffs() + " first " + diff.getDiffs().get(0).getFieldName());
        System.out.println("fields " + FieldUtils.getAllFieldsList(Item.class).stream().map(f -> f.getName()).collect(Collectors.toList())
            + " read " + FieldUtils.readField(a, "name", true) + " " + FieldUtils.readDeclaredField(a, "qty", true)
            + " static " + FieldUtils.readStaticField(Base.class, "COUNT", true));
        System.out.println("invoke " + MethodUtils.invokeMethod(a, "label", "#", 2) + " " + MethodUtils.invokeMethod(a, "getName")
            + " accessible " + MethodUtils.getAccessibleMethod(Item.class, "getQty").getName());
        System.out.println("classUtils " + ClassUtils.getShortClassName(Item.class) + " " + ClassUtils.getPackageName(Item.class) + " "
            + ClassUtils.getAllInterfaces(Item.class) + " " + ClassUtils.getAllSuperclasses(Item.class) + " " + ClassUtils.isAssignable(int.class, long.class)
            + " " + ClassUtils.primitiveToWrapper(char.class) + " " + ClassUtils.getAbbreviatedName(Item.class, 10));
        Pair<String, Integer> p = Pair.of("left", 1);
        Triple<String, Integer, Boolean> t = Triple.of("x", 2, true);
        System.out.println("tuples " + p + " " + p.toString("%2$s:%1$s") + " " + t + " " + p.compareTo(Pair.of("left", 2)));
        System.out.println("words " + WordUtils.capitalizeFully("the QUICK brown-fox") + " | " + WordUtils.wrap("a fairly long sentence to wrap at width", 12, "/", true)
            + " | " + WordUtils.initials("Grace Brewster Hopper") + " | " + StringUtils.abbreviate("abcdefghijkl", 8) + " | " + StringUtils.difference("prefixA", "prefixB")
            + " | " + StringUtils.getLevenshteinDistance("kitten", "sitting") + " | " + StringUtils.wrap("q", "'") + " | " + Arrays.toString(StringUtils.splitByCharacterTypeCamelCase("parseHTTPResponse42x")));
        try {
            Integer.parseInt("x1");
        } catch (NumberFormatException e) {
            RuntimeException wrapped = new IllegalStateException("wrapper", new RuntimeException("middle", e));
            System.out.println("root " + ExceptionUtils.getRootCauseMessage(wrapped) + " chain " + ExceptionUtils.getThrowableCount(wrapped)
                + " index " + ExceptionUtils.indexOfThrowable(wrapped, NumberFormatException.class)
                + " trace first line " + ExceptionUtils.getStackTrace(wrapped).split("\n")[0].trim()
                + " frames " + (ExceptionUtils.getStackFrames(wrapped).length > 3));
        }

        // Guava: objects, strings, char matchers, preconditions
        System.out.println(MoreObjects.toStringHelper("Point").add("x", 1).add("y", 2.5).omitNullValues().add("z", null).addValue("extra").toString()
            + " " + MoreObjects.firstNonNull(null, "fallback") + " " + com.google.common.base.Objects.equal(null, null));
        System.out.println("charMatcher " + CharMatcher.digit().retainFrom("a1b22c333") + " " + CharMatcher.whitespace().collapseFrom("  a \t b\n\nc ", '_')
            + " " + CharMatcher.anyOf("aeiou").negate().removeFrom("education") + " " + CharMatcher.inRange('a', 'f').countIn("deadbeef cafe")
            + " " + CharMatcher.javaUpperCase().trimLeadingFrom("ABcD") + " " + CharMatcher.is('-').replaceFrom("a-b-c", "--"));
        Map<String, String> kv = Splitter.on('&').trimResults().withKeyValueSeparator('=').split("a=1& b = 2 &c=3");
        System.out.println("mapSplitter " + kv + " mapJoiner " + Joiner.on(';').withKeyValueSeparator(":").join(kv)
            + " fixedLength " + Splitter.fixedLength(3).splitToList("abcdefgh") + " limit " + Splitter.on(',').limit(2).splitToList("a,b,c,d")
            + " pattern " + Splitter.onPattern("\\s*[;|]\\s*").omitEmptyStrings().splitToList("x ; y|| z")
            + " useForNull " + Joiner.on('/').useForNull("-").join(Arrays.asList("p", null, "q")));
        System.out.println("strings " + Strings.padStart("7", 3, '0') + " " + Strings.padEnd("ab", 5, '.') + " " + Strings.repeat("xy", 3) + " "
            + Strings.commonPrefix("interstellar", "internet") + " " + Strings.commonSuffix("walking", "talking") + " " + Strings.isNullOrEmpty("")
            + " " + Strings.emptyToNull("") + " " + Strings.lenientFormat("%s of %s", 1, 2, 3));
        System.out.println("caseFormat " + CaseFormat.LOWER_CAMEL.to(CaseFormat.UPPER_UNDERSCORE, "maxRetryCount") + " "
            + CaseFormat.LOWER_HYPHEN.to(CaseFormat.UPPER_CAMEL, "http-client-factory") + " " + Ascii.toUpperCase("mixed Ascii") + " " + Ascii.truncate("truncate me", 8, ".."));
        Object[][] checks = {{"checkArgument"}, {"checkState"}, {"checkNotNull"}, {"checkElementIndex"}, {"checkPositionIndexes"}};
        for (Object[] row : checks) {
            try {
                switch ((String) row[0]) {
                    case "checkArgument": Preconditions.checkArgument(1 > 2, "expected %s > %s", 1, 2); break;
                    case "checkState": Preconditions.checkState(false, "state %s bad", "S"); break;
                    case "checkNotNull": Preconditions.checkNotNull(null, "value %s missing", "v"); break;
                    case "checkElementIndex": Preconditions.checkElementIndex(5, 3, "idx"); break;
                    default: Preconditions.checkPositionIndexes(2, 1, 4); break;
                }
            } catch (RuntimeException e) {
                System.out.println("  " + row[0] + " -> " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
        System.out.println("verify " + Verify.verifyNotNull("ok") + " enums " + Enums.getIfPresent(Level.class, "HIGH") + " " + Enums.getIfPresent(Level.class, "NONE")
            + " " + Enums.stringConverter(Level.class).convert("LOW").ordinal() + " throwables " + Throwables.getRootCause(new Exception(new Error("deep"))).getMessage()
            + " " + Throwables.getCausalChain(new Exception("a", new Exception("b"))).size());
        com.google.common.base.Optional<String> gopt = com.google.common.base.Optional.fromJavaUtil(java.util.Optional.of("j"));
        System.out.println("optional " + gopt + " " + gopt.toJavaUtil() + " " + com.google.common.base.Optional.absent().or("dflt") + " " + gopt.transform(String::toUpperCase).get()
            + " " + Iterables.toString(com.google.common.base.Optional.presentInstances(Arrays.asList(gopt, com.google.common.base.Optional.<String>absent()))));
        Supplier<Integer> memo = Suppliers.memoize(new Supplier<Integer>() {
            int calls;
            public Integer get() { return ++calls; }
        });
        System.out.println("memoize " + memo.get() + memo.get() + " functions " + Functions.forMap(ImmutableMap.of("a", 1), 0).apply("z")
            + " " + Functions.compose(Functions.toStringFunction(), (com.google.common.base.Function<Integer, Integer>) i -> i + 1).apply(41)
            + " converter " + Ints.stringConverter().reverse().convert(12) + " " + Longs.stringConverter().convert("0x1F"));

        // Guava: primitives utilities
        int[] arr = {5, -3, 12, 0, 7};
        System.out.println("ints " + Ints.max(arr) + " " + Ints.min(arr) + " " + Ints.join("|", arr) + " " + Ints.indexOf(arr, 12) + " " + Ints.contains(arr, 4)
            + " " + Ints.asList(arr) + " " + Arrays.toString(Ints.concat(arr, new int[] {9})) + " " + Ints.tryParse("42") + " " + Ints.tryParse("4x") + " " + Ints.saturatedCast(1L << 40)
            + " " + Ints.constrainToRange(50, 0, 10) + " " + Arrays.toString(Ints.toByteArray(0x01020304)) + " " + Ints.fromBytes((byte) 1, (byte) 2, (byte) 3, (byte) 4)
            + " " + Ints.lexicographicalComparator().compare(new int[] {1, 2}, new int[] {1, 3}));
        System.out.println("others " + Longs.max(3L, 9L) + " " + Shorts.checkedCast(300) + " " + Bytes.asList((byte) 1, (byte) -1) + " " + Chars.join("", 'a', 'b')
            + " " + Doubles.tryParse("1e3") + " " + Booleans.countTrue(true, false, true) + " " + UnsignedInts.toString(-1) + " " + UnsignedLongs.toString(-1L)
            + " " + UnsignedBytes.toInt((byte) -1) + " " + UnsignedLongs.divide(-1L, 10) + " " + UnsignedInts.parseUnsignedInt("4294967295") + " " + Primitives.wrap(double.class)
            + " " + SignedBytes.max((byte) -5, (byte) 3) + " " + Floats.asList(1.5f, 2f) + " " + UnsignedInteger.valueOf(3_000_000_000L).plus(UnsignedInteger.ONE));
        try {
            Shorts.checkedCast(70000);
        } catch (IllegalArgumentException e) {
            System.out.println("checkedCast " + e.getMessage());
        }

        // Guava: immutable collections and friends
        ImmutableSortedSet<String> sortedSet = ImmutableSortedSet.orderedBy(String.CASE_INSENSITIVE_ORDER).add("pear", "Apple", "fig", "apple").build();
        ImmutableListMultimap<Integer, String> byLen = Multimaps.index(Arrays.asList("aa", "b", "cc", "ddd", "e"), String::length);
        ImmutableSetMultimap<String, Integer> inverse = ImmutableSetMultimap.<String, Integer>builder().putAll("x", 3, 1, 2).put("y", 0).orderValuesBy(Comparator.reverseOrder()).build();
        System.out.println("immutables " + sortedSet + " " + sortedSet.headSet("g") + " " + sortedSet.descendingSet() + " " + byLen + " " + byLen.inverse() + " " + inverse
            + " " + ImmutableList.of(1, 2, 3).reverse() + " " + ImmutableList.copyOf(new String[] {"u"}).asList()
            + " " + ImmutableMap.builder().put("k2", 2).put("k1", 1).orderEntriesByValue(Comparator.comparing(Object::toString)).build()
            + " " + ImmutableSortedMap.of("b", 2, "a", 1).descendingMap() + " " + ImmutableRangeMap.<Integer, String>builder().put(Range.closed(0, 9), "digit").put(Range.atLeast(10), "big").build().get(42));
        try {
            ImmutableMap.of("dup", 1, "dup", 2);
        } catch (IllegalArgumentException e) {
            System.out.println("duplicate key: " + e.getMessage());
        }
        try {
            ImmutableList.of(1).add(2);
        } catch (UnsupportedOperationException e) {
            System.out.println("immutable add: " + e.getClass().getSimpleName());
        }
        System.out.println("streams " + ImmutableList.of(3, 1, 2).stream().collect(ImmutableSortedSet.toImmutableSortedSet(Comparator.naturalOrder()))
            + " " + Streams.zip(ImmutableList.of("a", "b").stream(), ImmutableList.of(1, 2, 3).stream(), (s, i) -> s + i).collect(ImmutableList.toImmutableList())
            + " " + Streams.mapWithIndex(ImmutableList.of("x", "y").stream(), (s, i) -> i + s).collect(Collectors.toList())
            + " " + Streams.findLast(ImmutableList.of(4, 5, 6).stream()) + " " + ImmutableList.of("k1", "k22").stream().collect(ImmutableMap.toImmutableMap(s -> s, String::length))
            + " " + Comparators.isInOrder(Arrays.asList(1, 2, 2), Comparator.naturalOrder()) + " " + Comparators.isInStrictOrder(Arrays.asList(1, 2, 2), Comparator.naturalOrder()));
        System.out.println("fluent " + FluentIterable.from(Arrays.asList(5, 8, 2, 9, 4)).filter(i -> i > 3).transform(i -> i * 10).limit(3).toSortedList(Ordering.natural().reverse())
            + " partition " + Iterables.partition(Arrays.asList(1, 2, 3, 4, 5), 2) + " cycle " + Iterables.toString(Iterables.limit(Iterables.cycle("a", "b"), 5))
            + " frequency " + Iterables.frequency(Arrays.asList("a", "b", "a"), "a") + " concat " + Iterators.toString(Iterators.concat(Iterators.forArray(1, 2), Iterators.singletonIterator(3)))
            + " peeking " + Iterators.peekingIterator(Arrays.asList(7, 8).iterator()).peek()
            + " cartesian " + Lists.cartesianProduct(Arrays.asList(1, 2), Arrays.asList("a", "b")) + " powerSet " + Sets.powerSet(ImmutableSet.of(1, 2))
            + " combinations " + Sets.combinations(ImmutableSet.of("a", "b", "c"), 2) + " permutations " + Collections2.permutations(Arrays.asList(1, 2, 3)).size()
            + " orderedPermutations " + Collections2.orderedPermutations(Arrays.asList("b", "a", "a")));
        Ordering<String> ord = Ordering.natural().nullsFirst().onResultOf((String s) -> s == null ? null : s.length()).compound(Ordering.natural());
        System.out.println("ordering " + ord.sortedCopy(Arrays.asList("ccc", "a", "bb", "b", "aaa")) + " " + ord.greatestOf(Arrays.asList("x", "yyy", "zz"), 2)
            + " " + Ordering.explicit("high", "mid", "low").sortedCopy(Arrays.asList("low", "high", "mid", "low")));
        Multiset<String> ms = TreeMultiset.create(Arrays.asList("b", "a", "c", "a", "b", "a"));
        System.out.println("multiset " + ms + " " + Multisets.copyHighestCountFirst(ms) + " " + ms.entrySet() + " " + ms.count("a") + " " + ms.elementSet()
            + " table " + HashBasedTable.create(ImmutableTable.of("r", "c", 1)) + " " + ArrayTable.create(Arrays.asList("r1", "r2"), Arrays.asList("c1")).rowKeyList()
            + " mutableClassToInstanceMap " + MutableClassToInstanceMap.create().putInstance(Integer.class, 5)
            + " difference " + Maps.difference(ImmutableMap.of("a", 1, "b", 2), ImmutableMap.of("b", 3, "c", 4)));
        LinkedListMultimap<String, Integer> llm = LinkedListMultimap.create();
        llm.put("z", 1); llm.put("a", 2); llm.put("z", 3);
        ListMultimap<String, Integer> filtered = Multimaps.newListMultimap(new TreeMap<>(), ArrayList::new);
        filtered.putAll(llm);
        System.out.println("multimaps " + llm + " " + llm.entries() + " " + filtered + " " + Multimaps.filterValues(filtered, v -> v > 1) + " "
            + Multimaps.transformValues(filtered, v -> v * 100).asMap() + " " + Multimaps.invertFrom(filtered, ArrayListMultimap.create()).keySet()
            + " " + EvictingQueue.create(2).getClass().getSimpleName() + " " + MinMaxPriorityQueue.create(Arrays.asList(5, 1, 9)).peekLast());
        Interner<String> interner = Interners.newStrongInterner();
        String s1 = interner.intern(new String("shared")), s2 = interner.intern(new String("shared"));
        System.out.println("interner " + (s1 == s2) + " rangeSet " + ImmutableRangeSet.of(Range.closedOpen(1, 5)).union(ImmutableRangeSet.of(Range.closed(5, 8)))
            + " " + Range.open(1, 3).span(Range.closed(7, 9)) + " " + Range.closed(1, 10).intersection(Range.greaterThan(5)) + " " + Range.encloseAll(Arrays.asList(4, -2, 9)));

        // Guava: hashing
        byte[] data = "The quick brown fox".getBytes(StandardCharsets.UTF_8);
        System.out.println("hashes " + Hashing.sha256().hashBytes(data) + " " + Hashing.murmur3_32_fixed().hashString("fox", StandardCharsets.UTF_8)
            + " " + Hashing.murmur3_128(7).hashInt(12345) + " " + Hashing.crc32().hashBytes(data) + " " + Hashing.adler32().hashBytes(data)
            + " " + Hashing.md5().newHasher().putInt(1).putLong(2L).putString("s", StandardCharsets.UTF_8).putBoolean(true).hash()
            + " " + Hashing.sipHash24().hashLong(99L) + " " + Hashing.farmHashFingerprint64().hashBytes(data) + " " + Hashing.consistentHash(123456789L, 17)
            + " " + Hashing.combineOrdered(Arrays.asList(HashCode.fromInt(1), HashCode.fromInt(2)))
            + " " + Hashing.crc32c().hashBytes(data) + " " + Hashing.goodFastHash(32).bits());

        // Guava: reflection helpers
        TypeToken<Map<String, List<Integer>>> tt = new TypeToken<Map<String, List<Integer>>>() {};
        System.out.println("typeToken " + tt + " raw " + tt.getRawType().getSimpleName() + " supertype " + tt.getSupertype(Map.class)
            + " resolve " + tt.resolveType(Map.class.getMethod("get", Object.class).getGenericReturnType()) + " primitive " + TypeToken.of(int.class).wrap()
            + " subtype " + TypeToken.of(ArrayList.class).isSubtypeOf(List.class) + " types " + TypeToken.of(ArrayList.class).getTypes().interfaces().rawTypes().contains(RandomAccess.class));
        Greeter proxy = Reflection.newProxy(Greeter.class, new AbstractInvocationHandler() {
            @Override protected Object handleInvocation(Object proxy, Method m, Object[] args2) {
                return m.getName().equals("greet") ? "hello " + args2[0] : (Object) ((Integer) args2[0] * (Integer) args2[1]);
            }
            @Override public String toString() { return "GreeterProxy"; }
        });
        @SuppressWarnings("unchecked") Invokable<Item, Object> inv = (Invokable<Item, Object>) (Invokable<?, ?>) Invokable.from(Item.class.getMethod("label", String.class, int.class));
        System.out.println("proxy " + proxy.greet("bob") + " " + proxy.times(6, 7) + " " + proxy + " " + proxy.equals(proxy)
            + " invokable " + inv.getParameters().size() + " " + inv.isPublic() + " " + inv.invoke(a, "<", 1) + " package " + Reflection.getPackageName(Main.class).isEmpty());

        // Guava: EventBus dispatch and ListenableFuture chains
        EventBus bus = new EventBus("audit");
        Audit audit = new Audit();
        bus.register(audit);
        bus.post("hi"); bus.post(7); bus.post(2.5);
        Collections.sort(audit.seen);
        System.out.println("eventbus " + audit.seen + " " + bus.identifier());
        ExecutorService raw = Executors.newFixedThreadPool(2);
        ListeningExecutorService les = MoreExecutors.listeningDecorator(raw);
        ListenableFuture<Integer> f1 = les.submit(() -> 20);
        ListenableFuture<Integer> f2 = les.submit(() -> 22);
        ListenableFuture<List<Integer>> both = Futures.allAsList(f1, f2);
        ListenableFuture<String> sum = Futures.transform(both, l -> "sum " + l.stream().mapToInt(Integer::intValue).sum(), MoreExecutors.directExecutor());
        ListenableFuture<String> bad = Futures.transformAsync(les.submit(() -> { throw new IllegalStateException("failed task"); }), x -> Futures.immediateFuture("never"), raw);
        ListenableFuture<String> caught = Futures.catching(bad, IllegalStateException.class, e -> "caught " + e.getMessage(), MoreExecutors.directExecutor());
        System.out.println("listenable " + sum.get(5, TimeUnit.SECONDS) + " " + caught.get(5, TimeUnit.SECONDS)
            + " " + Futures.successfulAsList(f1, bad).get(5, TimeUnit.SECONDS) + " " + Futures.getDone(Futures.immediateFuture("done"))
            + " " + FluentFuture.from(f1).transform(x -> x + 1, MoreExecutors.directExecutor()).get());
        CountDownLatch callback = new CountDownLatch(1);
        String[] cb = new String[1];
        Futures.addCallback(bad, new FutureCallback<String>() {
            public void onSuccess(String r) { cb[0] = "success"; callback.countDown(); }
            public void onFailure(Throwable th) { cb[0] = "failure " + th.getClass().getSimpleName(); callback.countDown(); }
        }, MoreExecutors.directExecutor());
        callback.await();
        System.out.println("callback " + cb[0] + " immediateFailed " + Futures.immediateFailedFuture(new Exception("x")).isDone()
            + " shutdown " + MoreExecutors.shutdownAndAwaitTermination(raw, 5, TimeUnit.SECONDS));
    }
}
