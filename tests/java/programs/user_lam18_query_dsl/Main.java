import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * A small query library over streams: where/orderBy/select/groupBy built from predicates,
 * comparator chains and collectors, run sequentially and in parallel with the same results.
 */
public class Main {
    static final class Person {
        final String name; final String city; final Integer age; final double salary;
        Person(String name, String city, Integer age, double salary) {
            this.name = name; this.city = city; this.age = age; this.salary = salary;
        }
        String name() { return name; }
        String city() { return city; }
        Integer age() { return age; }
        double salary() { return salary; }
        public String toString() { return name; }
    }

    static final class Query<T> {
        private final Supplier<Stream<T>> source;
        private Predicate<T> where = t -> true;
        private Comparator<T> order;
        private long limit = Long.MAX_VALUE;
        private long skip;
        Query(Supplier<Stream<T>> source) { this.source = source; }
        Query<T> where(Predicate<T> p) { where = where.and(p); return this; }
        Query<T> orWhere(Predicate<T> p) { where = where.or(p); return this; }
        Query<T> orderBy(Comparator<T> c) { order = order == null ? c : order.thenComparing(c); return this; }
        Query<T> page(long skip, long limit) { this.skip = skip; this.limit = limit; return this; }
        Stream<T> run(boolean parallel) {
            Stream<T> s = source.get();
            if (parallel) s = s.parallel();
            s = s.filter(where);
            if (order != null) s = s.sorted(order);
            return s.skip(skip).limit(limit);
        }
        <R> List<R> select(Function<? super T, ? extends R> f, boolean parallel) {
            return run(parallel).map(f).collect(Collectors.toList());
        }
    }

    static final List<Person> PEOPLE = Arrays.asList(
            new Person("ann", "Oslo", 31, 5200.5), new Person("bob", "Rome", null, 3100),
            new Person("cid", "Oslo", 25, 4100.25), new Person("dan", null, 40, 6100),
            new Person("eve", "Rome", 31, 5200.5), new Person("fay", "Lima", 22, 2500),
            new Person("gus", "Oslo", null, 3900), new Person("hal", "Lima", 55, 7000.75),
            new Person("ivy", "Rome", 25, 4400), new Person("jon", null, 31, 3000));

    public static void main(String[] args) {
        for (boolean par : new boolean[] {false, true}) {
            System.out.println("== parallel " + par);
            Query<Person> q = new Query<>(PEOPLE::stream)
                    .where(p -> p.salary() > 3000)
                    .orderBy(Comparator.comparing(Person::age, Comparator.nullsFirst(Comparator.reverseOrder())))
                    .orderBy(Comparator.comparing(Person::name));
            System.out.println(q.select(Person::name, par));
            System.out.println(q.page(2, 3).select(p -> p.name() + "/" + p.age(), par));
            Query<Person> q2 = new Query<>(PEOPLE::stream)
                    .where(p -> "Oslo".equals(p.city())).orWhere(p -> p.age() != null && p.age() > 50)
                    .orderBy(Comparator.comparing(Person::city, Comparator.nullsLast(Comparator.naturalOrder())).reversed());
            System.out.println(q2.select(Person::toString, par));
            Stream<Person> s = par ? PEOPLE.parallelStream() : PEOPLE.stream();
            Map<String, List<String>> byCity = s.collect(Collectors.groupingBy(p -> String.valueOf(p.city()),
                    TreeMap::new, Collectors.mapping(Person::name, Collectors.toList())));
            System.out.println(byCity);
            s = par ? PEOPLE.parallelStream() : PEOPLE.stream();
            Map<Boolean, Map<Boolean, Long>> part = s.collect(Collectors.partitioningBy(p -> p.salary() >= 4000,
                    Collectors.partitioningBy(p -> p.age() == null, Collectors.counting())));
            System.out.println(part);
            s = par ? PEOPLE.parallelStream() : PEOPLE.stream();
            Map<Boolean, Optional<Person>> richest = s.collect(Collectors.partitioningBy(p -> p.city() == null,
                    Collectors.maxBy(Comparator.comparingDouble(Person::salary).thenComparing(Person::name))));
            System.out.println(richest);
            s = par ? PEOPLE.parallelStream() : PEOPLE.stream();
            ConcurrentMap<String, DoubleSummaryStatistics> stats = s.filter(p -> p.city() != null)
                    .collect(Collectors.groupingByConcurrent(Person::city, Collectors.summarizingDouble(Person::salary)));
            new TreeMap<>(stats).forEach((k, v) -> System.out.println(k + " " + v));
            System.out.println(stats.getClass().getName());
            s = par ? PEOPLE.parallelStream() : PEOPLE.stream();
            ConcurrentSkipListMap<Integer, Set<String>> byAge = s.filter(p -> p.age() != null)
                    .collect(Collectors.groupingByConcurrent(Person::age, ConcurrentSkipListMap::new,
                            Collectors.mapping(Person::name, Collectors.toCollection(TreeSet::new))));
            System.out.println(byAge);
            s = par ? PEOPLE.parallelStream() : PEOPLE.stream();
            ConcurrentMap<String, Double> total = s.filter(p -> p.city() != null)
                    .collect(Collectors.toConcurrentMap(Person::city, Person::salary, Double::sum));
            System.out.println(new TreeMap<>(total));
            s = par ? PEOPLE.parallelStream() : PEOPLE.stream();
            ConcurrentSkipListMap<String, String> names = s.filter(p -> p.city() != null)
                    .collect(Collectors.toConcurrentMap(Person::city, Person::name,
                            (a, b) -> Stream.of((a + "+" + b).split("\\+")).sorted().collect(Collectors.joining("+")), ConcurrentSkipListMap::new));
            System.out.println(names);
            try {
                s = par ? PEOPLE.parallelStream() : PEOPLE.stream();
                s.filter(p -> p.city() != null).collect(Collectors.toConcurrentMap(Person::city, Person::name));
            } catch (IllegalStateException e) {
                System.out.println("duplicate: " + e.getMessage().contains("Duplicate key"));
            }
            s = par ? PEOPLE.parallelStream() : PEOPLE.stream();
            Map<String, Map<Integer, Long>> nested = s.collect(Collectors.groupingBy(p -> String.valueOf(p.city()), TreeMap::new,
                    Collectors.groupingBy(p -> p.age() == null ? -1 : p.age() / 10, TreeMap::new, Collectors.counting())));
            System.out.println(nested);
            s = par ? PEOPLE.parallelStream() : PEOPLE.stream();
            String joined = s.map(Person::name).collect(Collectors.collectingAndThen(
                    Collectors.joining(",", "<", ">"), String::toUpperCase));
            System.out.println(joined);
            s = par ? PEOPLE.parallelStream() : PEOPLE.stream();
            Map<String, Double> avg = s.collect(Collectors.groupingBy(p -> String.valueOf(p.city()), TreeMap::new,
                    Collectors.averagingDouble(Person::salary)));
            System.out.println(avg);
            s = par ? PEOPLE.parallelStream() : PEOPLE.stream();
            Map<Boolean, String> reduced = s.collect(Collectors.partitioningBy(p -> p.name().compareTo("e") < 0,
                    Collectors.reducing("", Person::name, (a, b) -> a.isEmpty() ? b : b.isEmpty() ? a : a + "|" + b)));
            System.out.println(reduced);
            System.out.println(reduced.getClass().getName() + " " + reduced.keySet() + " " + reduced.containsKey(null)
                    + " " + reduced.get("x"));
        }
        Map<Boolean, List<Integer>> emptyPart = Stream.<Integer>empty().collect(Collectors.partitioningBy(x -> x > 0));
        System.out.println(emptyPart + " " + emptyPart.size() + " " + emptyPart.entrySet());
        try {
            emptyPart.put(true, null);
            System.out.println("put allowed");
        } catch (UnsupportedOperationException e) {
            System.out.println("put: UnsupportedOperationException");
        }
    }
}
