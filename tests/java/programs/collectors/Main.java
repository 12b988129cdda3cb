import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Comparator;
import java.util.IntSummaryStatistics;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Optional;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.concurrent.ConcurrentMap;
import java.util.function.BiConsumer;
import java.util.function.BinaryOperator;
import java.util.function.Function;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.function.ToDoubleFunction;
import java.util.function.ToIntFunction;
import java.util.function.ToLongFunction;
import java.util.stream.Collector;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** Every factory of Collectors and Collector.of, written with anonymous classes; one line per case. */
public class Main {
    static final class Item {
        final String name;
        final String kind;
        final int price;

        Item(String name, String kind, int price) {
            this.name = name;
            this.kind = kind;
            this.price = price;
        }

        public String toString() {
            return name;
        }
    }

    static final Function<Item, String> KIND = new Function<Item, String>() {
        public String apply(Item i) {
            return i.kind;
        }
    };
    static final Function<Item, String> NAME = new Function<Item, String>() {
        public String apply(Item i) {
            return i.name;
        }
    };
    static final Function<Item, Integer> PRICE = new Function<Item, Integer>() {
        public Integer apply(Item i) {
            return i.price;
        }
    };
    static final ToIntFunction<Item> INT_PRICE = new ToIntFunction<Item>() {
        public int applyAsInt(Item i) {
            return i.price;
        }
    };
    static final ToLongFunction<Item> LONG_PRICE = new ToLongFunction<Item>() {
        public long applyAsLong(Item i) {
            return i.price * 1000000000L;
        }
    };
    static final ToDoubleFunction<Item> TENTHS = new ToDoubleFunction<Item>() {
        public double applyAsDouble(Item i) {
            return i.price / 10.0;
        }
    };
    static final Predicate<Item> CHEAP = new Predicate<Item>() {
        public boolean test(Item i) {
            return i.price < 10;
        }
    };
    static final BinaryOperator<Integer> SUM = new BinaryOperator<Integer>() {
        public Integer apply(Integer a, Integer b) {
            return a + b;
        }
    };
    static final BinaryOperator<String> JOIN = new BinaryOperator<String>() {
        public String apply(String a, String b) {
            return a + "+" + b;
        }
    };

    static <K, V> Supplier<TreeMap<K, V>> treeMap() {
        return new Supplier<TreeMap<K, V>>() {
            public TreeMap<K, V> get() {
                return new TreeMap<K, V>();
            }
        };
    }

    static Stream<Item> items() {
        return Stream.of(new Item("apple", "fruit", 3), new Item("kale", "leaf", 7), new Item("pear", "fruit", 12),
                new Item("leek", "stem", 5), new Item("fig", "fruit", 20), new Item("chard", "leaf", 9));
    }

    interface Case {
        Object run();
    }

    static void check(String name, Case c) {
        String result;
        try {
            result = String.valueOf(c.run());
        } catch (RuntimeException e) {
            result = e.getClass().getName();
        }
        System.out.println(name + ": " + result);
    }

    public static void main(String[] args) {
        collections();
        joiningAndReductions();
        grouping();
        maps();
        custom();
    }

    static void collections() {
        check("toList", new Case() {
            public Object run() {
                return items().map(NAME).collect(Collectors.toList());
            }
        });
        check("toSet", new Case() {
            public Object run() {
                return new TreeSet<String>(items().map(KIND).collect(Collectors.toSet()));
            }
        });
        check("toCollection", new Case() {
            public Object run() {
                return items().map(KIND).collect(Collectors.toCollection(new Supplier<LinkedHashSet<String>>() {
                    public LinkedHashSet<String> get() {
                        return new LinkedHashSet<String>();
                    }
                }));
            }
        });
        check("characteristics", new Case() {
            public Object run() {
                return Collectors.toList().characteristics() + " " + Collectors.toSet().characteristics() + " "
                        + Collectors.joining().characteristics() + " " + Collectors.counting().characteristics() + " "
                        + Collectors.toConcurrentMap(NAME, PRICE).characteristics();
            }
        });
    }

    static void joiningAndReductions() {
        check("joining", new Case() {
            public Object run() {
                return items().map(NAME).collect(Collectors.joining()) + " | "
                        + items().map(NAME).collect(Collectors.joining(", ")) + " | "
                        + items().map(NAME).collect(Collectors.joining("/", "<", ">")) + " | "
                        + Stream.<String>empty().collect(Collectors.joining("/", "<", ">"));
            }
        });
        check("counting", new Case() {
            public Object run() {
                return items().collect(Collectors.counting()) + " " + Stream.empty().collect(Collectors.counting());
            }
        });
        check("summing", new Case() {
            public Object run() {
                return items().collect(Collectors.summingInt(INT_PRICE)) + " " + items().collect(Collectors.summingLong(LONG_PRICE))
                        + " " + items().collect(Collectors.summingDouble(TENTHS));
            }
        });
        check("averaging", new Case() {
            public Object run() {
                return items().collect(Collectors.averagingInt(INT_PRICE)) + " " + items().collect(Collectors.averagingLong(LONG_PRICE))
                        + " " + items().collect(Collectors.averagingDouble(TENTHS)) + " "
                        + Stream.<Item>empty().collect(Collectors.averagingInt(INT_PRICE));
            }
        });
        check("summarizing", new Case() {
            public Object run() {
                return items().collect(Collectors.summarizingInt(INT_PRICE)) + " " + items().collect(Collectors.summarizingLong(LONG_PRICE))
                        + " " + items().collect(Collectors.summarizingDouble(TENTHS));
            }
        });
        check("minBy maxBy", new Case() {
            public Object run() {
                Comparator<Item> byPrice = Comparator.comparingInt(INT_PRICE);
                return items().collect(Collectors.minBy(byPrice)) + " " + items().collect(Collectors.maxBy(byPrice)) + " "
                        + Stream.<Item>empty().collect(Collectors.maxBy(byPrice));
            }
        });
        check("reducing", new Case() {
            public Object run() {
                return items().map(PRICE).collect(Collectors.reducing(100, SUM)) + " "
                        + items().map(NAME).collect(Collectors.reducing(JOIN)) + " "
                        + items().collect(Collectors.reducing(0, PRICE, SUM)) + " "
                        + Stream.<String>empty().collect(Collectors.reducing(JOIN));
            }
        });
        check("mapping", new Case() {
            public Object run() {
                return items().collect(Collectors.mapping(NAME, Collectors.joining(":")));
            }
        });
        check("collectingAndThen", new Case() {
            public Object run() {
                Collector<Item, ?, Integer> size = Collectors.collectingAndThen(Collectors.<Item>toList(), new Function<List<Item>, Integer>() {
                    public Integer apply(List<Item> l) {
                        return l.size();
                    }
                });
                return items().collect(size) + " " + size.characteristics();
            }
        });
    }

    static void grouping() {
        check("groupingBy into a sorted map", new Case() {
            public Object run() {
                return new TreeMap<String, List<Item>>(items().collect(Collectors.groupingBy(KIND)));
            }
        });
        check("groupingBy with downstream", new Case() {
            public Object run() {
                return new TreeMap<String, Long>(items().collect(Collectors.groupingBy(KIND, Collectors.counting())));
            }
        });
        check("groupingBy TreeMap supplier", new Case() {
            public Object run() {
                TreeMap<String, Integer> m = items().collect(Collectors.groupingBy(KIND, Main.<String, Integer>treeMap(),
                        Collectors.summingInt(INT_PRICE)));
                return m.getClass().getSimpleName() + " " + m;
            }
        });
        check("groupingBy nested", new Case() {
            public Object run() {
                return items().collect(Collectors.groupingBy(KIND, Main.<String, Map<Boolean, List<String>>>treeMap(),
                        Collectors.partitioningBy(CHEAP, Collectors.mapping(NAME, Collectors.<String>toList()))));
            }
        });
        check("groupingBy null key", new Case() {
            public Object run() {
                return items().collect(Collectors.groupingBy(new Function<Item, String>() {
                    public String apply(Item i) {
                        return i.price > 10 ? null : "low";
                    }
                }));
            }
        });
        check("groupingByConcurrent", new Case() {
            public Object run() {
                ConcurrentMap<String, List<Item>> m = items().collect(Collectors.groupingByConcurrent(KIND));
                ConcurrentMap<String, Long> counts = items().collect(Collectors.groupingByConcurrent(KIND, Collectors.counting()));
                return new TreeMap<String, List<Item>>(m) + " " + new TreeMap<String, Long>(counts) + " "
                        + Collectors.groupingByConcurrent(KIND).characteristics();
            }
        });
        check("groupingByConcurrent supplier", new Case() {
            public Object run() {
                ConcurrentMap<String, Optional<Item>> m = items().collect(Collectors.groupingByConcurrent(KIND,
                        new Supplier<java.util.concurrent.ConcurrentHashMap<String, Optional<Item>>>() {
                            public java.util.concurrent.ConcurrentHashMap<String, Optional<Item>> get() {
                                return new java.util.concurrent.ConcurrentHashMap<String, Optional<Item>>();
                            }
                        }, Collectors.maxBy(Comparator.comparingInt(INT_PRICE))));
                return new TreeMap<String, Optional<Item>>(m);
            }
        });
        check("partitioningBy", new Case() {
            public Object run() {
                Map<Boolean, List<Item>> p = items().collect(Collectors.partitioningBy(CHEAP));
                return p + " " + p.get(true) + " " + p.containsKey(false) + " " + p.size();
            }
        });
        check("partitioningBy with downstream and empty input", new Case() {
            public Object run() {
                return items().collect(Collectors.partitioningBy(CHEAP, Collectors.averagingInt(INT_PRICE))) + " "
                        + Stream.<Item>empty().collect(Collectors.partitioningBy(CHEAP));
            }
        });
    }

    static void maps() {
        check("toMap", new Case() {
            public Object run() {
                return new TreeMap<String, Integer>(items().collect(Collectors.toMap(NAME, PRICE)));
            }
        });
        check("toMap duplicate key", new Case() {
            public Object run() {
                return items().collect(Collectors.toMap(KIND, PRICE));
            }
        });
        check("toMap null value", new Case() {
            public Object run() {
                return items().collect(Collectors.toMap(NAME, new Function<Item, String>() {
                    public String apply(Item i) {
                        return null;
                    }
                }));
            }
        });
        check("toMap merge", new Case() {
            public Object run() {
                return new TreeMap<String, Integer>(items().collect(Collectors.toMap(KIND, PRICE, SUM)));
            }
        });
        check("toMap merge supplier", new Case() {
            public Object run() {
                TreeMap<String, String> m = items().collect(Collectors.toMap(KIND, NAME, JOIN, Main.<String, String>treeMap()));
                return m;
            }
        });
        check("toConcurrentMap", new Case() {
            public Object run() {
                return new TreeMap<String, Integer>(items().collect(Collectors.toConcurrentMap(NAME, PRICE))) + " "
                        + new TreeMap<String, Integer>(items().collect(Collectors.toConcurrentMap(KIND, PRICE, SUM))) + " "
                        + items().collect(Collectors.toConcurrentMap(KIND, NAME, JOIN,
                                new Supplier<java.util.concurrent.ConcurrentHashMap<String, String>>() {
                                    public java.util.concurrent.ConcurrentHashMap<String, String> get() {
                                        return new java.util.concurrent.ConcurrentHashMap<String, String>();
                                    }
                                })).get("leaf");
            }
        });
        check("toConcurrentMap duplicate key", new Case() {
            public Object run() {
                return items().collect(Collectors.toConcurrentMap(KIND, PRICE));
            }
        });
    }

    static void custom() {
        check("Collector.of identity finish", new Case() {
            public Object run() {
                Collector<String, List<String>, List<String>> c = Collector.of(new Supplier<List<String>>() {
                    public List<String> get() {
                        return new ArrayList<String>();
                    }
                }, new BiConsumer<List<String>, String>() {
                    public void accept(List<String> l, String s) {
                        l.add(0, s);
                    }
                }, new BinaryOperator<List<String>>() {
                    public List<String> apply(List<String> a, List<String> b) {
                        a.addAll(b);
                        return a;
                    }
                }, Collector.Characteristics.UNORDERED);
                return items().map(NAME).collect(c) + " " + c.characteristics();
            }
        });
        check("Collector.of with finisher", new Case() {
            public Object run() {
                Collector<Item, IntSummaryStatistics, String> c = Collector.of(new Supplier<IntSummaryStatistics>() {
                    public IntSummaryStatistics get() {
                        return new IntSummaryStatistics();
                    }
                }, new BiConsumer<IntSummaryStatistics, Item>() {
                    public void accept(IntSummaryStatistics s, Item i) {
                        s.accept(i.price);
                    }
                }, new BinaryOperator<IntSummaryStatistics>() {
                    public IntSummaryStatistics apply(IntSummaryStatistics a, IntSummaryStatistics b) {
                        a.combine(b);
                        return a;
                    }
                }, new Function<IntSummaryStatistics, String>() {
                    public String apply(IntSummaryStatistics s) {
                        return s.getMin() + ".." + s.getMax();
                    }
                });
                return items().collect(c) + " " + c.characteristics();
            }
        });
        check("characteristics are unmodifiable", new Case() {
            public Object run() {
                Set<Collector.Characteristics> set = Collectors.toList().characteristics();
                set.add(Collector.Characteristics.CONCURRENT);
                return set;
            }
        });
        check("collector used through its parts", new Case() {
            public Object run() {
                Collector<CharSequence, ?, String> c = Collectors.joining("-");
                return run(c, Arrays.asList("x", "y", "z"));
            }

            <A> String run(Collector<CharSequence, A, String> c, Collection<String> in) {
                A left = c.supplier().get();
                A right = c.supplier().get();
                int n = 0;
                for (String s : in) {
                    c.accumulator().accept(n++ < 2 ? left : right, s);
                }
                return c.finisher().apply(c.combiner().apply(left, right));
            }
        });
    }
}
