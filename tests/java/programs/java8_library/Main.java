import java.io.BufferedReader;
import java.io.StringReader;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Comparator;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Hashtable;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.LinkedList;
import java.util.List;
import java.util.Map;
import java.util.Optional;
import java.util.OptionalDouble;
import java.util.OptionalInt;
import java.util.OptionalLong;
import java.util.PrimitiveIterator;
import java.util.Random;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.function.BiFunction;
import java.util.function.BinaryOperator;
import java.util.function.Consumer;
import java.util.function.DoubleUnaryOperator;
import java.util.function.Function;
import java.util.function.IntBinaryOperator;
import java.util.function.IntConsumer;
import java.util.function.IntFunction;
import java.util.function.IntPredicate;
import java.util.function.IntToDoubleFunction;
import java.util.function.IntUnaryOperator;
import java.util.function.LongBinaryOperator;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.function.ToDoubleFunction;
import java.util.function.ToLongFunction;
import java.util.stream.Collectors;
import java.util.stream.StreamSupport;

/**
 * The Java 8 library around streams: function defaults, optionals, comparators, the Map default
 * methods and their overrides, spliterators, Arrays and Random additions; one line per case.
 */
public class Main {
    interface Case {
        Object run() throws Exception;
    }

    static void check(String name, Case c) {
        String result;
        try {
            result = String.valueOf(c.run());
        } catch (Exception e) {
            result = e.getClass().getName();
        }
        System.out.println(name + ": " + result);
    }

    static final Function<String, Integer> LENGTH = new Function<String, Integer>() {
        public Integer apply(String s) {
            return s.length();
        }
    };
    static final Function<Integer, Integer> PLUS_ONE = new Function<Integer, Integer>() {
        public Integer apply(Integer v) {
            return v + 1;
        }
    };
    static final BiFunction<String, Integer, Integer> ADD_LENGTH = new BiFunction<String, Integer, Integer>() {
        public Integer apply(String k, Integer v) {
            return v == null ? k.length() : v + k.length();
        }
    };
    static final BiFunction<Object, Object, Integer> TO_NULL = new BiFunction<Object, Object, Integer>() {
        public Integer apply(Object k, Object v) {
            return null;
        }
    };
    static final BinaryOperator<Integer> SUM = new BinaryOperator<Integer>() {
        public Integer apply(Integer a, Integer b) {
            return a + b;
        }
    };

    public static void main(String[] args) {
        functions();
        optionals();
        comparators();
        for (Map<String, Integer> m : Arrays.<Map<String, Integer>>asList(new HashMap<String, Integer>(),
                new TreeMap<String, Integer>(), new LinkedHashMap<String, Integer>(), new Hashtable<String, Integer>())) {
            mapDefaults(m);
        }
        mapModification();
        collections();
        spliterators();
        arraysAndRandom();
    }

    static void functions() {
        check("Function compose andThen identity", new Case() {
            public Object run() {
                Function<Integer, Integer> times3 = new Function<Integer, Integer>() {
                    public Integer apply(Integer v) {
                        return v * 3;
                    }
                };
                return PLUS_ONE.andThen(times3).apply(1) + " " + PLUS_ONE.compose(times3).apply(1) + " "
                        + Function.<String>identity().apply("same") + " " + LENGTH.andThen(PLUS_ONE).apply("four");
            }
        });
        check("Predicate and or negate isEqual", new Case() {
            public Object run() {
                Predicate<String> empty = new Predicate<String>() {
                    public boolean test(String s) {
                        return s.isEmpty();
                    }
                };
                Predicate<String> isX = Predicate.isEqual("x");
                return empty.negate().test("") + " " + empty.or(isX).test("x") + " " + empty.and(isX).test("x") + " "
                        + Predicate.isEqual(null).test(null) + " " + isX.test(null);
            }
        });
        check("BiFunction andThen BinaryOperator minBy maxBy", new Case() {
            public Object run() {
                Comparator<String> byLength = Comparator.comparing(LENGTH);
                return ADD_LENGTH.andThen(PLUS_ONE).apply("abc", 10) + " " + BinaryOperator.minBy(byLength).apply("bb", "aa")
                        + " " + BinaryOperator.maxBy(byLength).apply("bb", "aa") + " " + BinaryOperator.maxBy(byLength).apply("a", "bb");
            }
        });
        check("primitive function defaults", new Case() {
            public Object run() {
                IntUnaryOperator inc = new IntUnaryOperator() {
                    public int applyAsInt(int v) {
                        return v + 1;
                    }
                };
                IntUnaryOperator dbl = new IntUnaryOperator() {
                    public int applyAsInt(int v) {
                        return v * 2;
                    }
                };
                IntPredicate positive = new IntPredicate() {
                    public boolean test(int v) {
                        return v > 0;
                    }
                };
                final StringBuilder b = new StringBuilder();
                IntConsumer log = new IntConsumer() {
                    public void accept(int v) {
                        b.append(v);
                    }
                };
                log.andThen(log).accept(7);
                DoubleUnaryOperator half = new DoubleUnaryOperator() {
                    public double applyAsDouble(double v) {
                        return v / 2;
                    }
                };
                return inc.andThen(dbl).applyAsInt(3) + " " + inc.compose(dbl).applyAsInt(3) + " "
                        + IntUnaryOperator.identity().applyAsInt(9) + " " + positive.negate().test(1) + " "
                        + positive.and(positive.negate()).test(1) + " " + positive.or(positive.negate()).test(-1) + " " + b
                        + " " + half.andThen(half).applyAsDouble(10);
            }
        });
        check("Consumer andThen", new Case() {
            public Object run() {
                final List<String> out = new ArrayList<String>();
                Consumer<String> add = new Consumer<String>() {
                    public void accept(String s) {
                        out.add(s);
                    }
                };
                add.andThen(new Consumer<String>() {
                    public void accept(String s) {
                        out.add(s.toUpperCase());
                    }
                }).accept("q");
                return out;
            }
        });
    }

    static void optionals() {
        check("Optional API", new Case() {
            public Object run() {
                Optional<String> some = Optional.of("value");
                Optional<String> none = Optional.ofNullable(null);
                return some.map(LENGTH) + " " + none.map(LENGTH) + " " + some.filter(Predicate.isEqual("other")) + " "
                        + some.flatMap(new Function<String, Optional<Integer>>() {
                            public Optional<Integer> apply(String s) {
                                return Optional.of(s.length() * 2);
                            }
                        }) + " " + none.orElse("dflt") + " " + none.orElseGet(new Supplier<String>() {
                            public String get() {
                                return "got";
                            }
                        }) + " " + some.equals(Optional.of("value")) + " " + (some.hashCode() == "value".hashCode()) + " "
                        + none.isPresent() + " " + Optional.empty().hashCode();
            }
        });
        check("Optional errors", new Case() {
            public Object run() {
                StringBuilder b = new StringBuilder();
                try {
                    Optional.empty().get();
                } catch (java.util.NoSuchElementException e) {
                    b.append(e.getMessage());
                }
                try {
                    Optional.of(null);
                } catch (NullPointerException e) {
                    b.append(" NPE");
                }
                try {
                    Optional.empty().orElseThrow(new Supplier<IllegalStateException>() {
                        public IllegalStateException get() {
                            return new IllegalStateException("custom");
                        }
                    });
                } catch (IllegalStateException e) {
                    b.append(" ").append(e.getMessage());
                }
                return b;
            }
        });
        check("primitive optionals", new Case() {
            public Object run() {
                final int[] seen = new int[1];
                OptionalInt.of(5).ifPresent(new IntConsumer() {
                    public void accept(int v) {
                        seen[0] = v;
                    }
                });
                return OptionalInt.of(5) + " " + OptionalInt.empty() + " " + OptionalLong.of(-2) + " " + OptionalLong.empty()
                        + " " + OptionalDouble.of(0.5) + " " + OptionalDouble.empty() + " " + OptionalInt.empty().orElse(7) + " "
                        + OptionalDouble.of(Double.NaN).equals(OptionalDouble.of(Double.NaN)) + " "
                        + OptionalLong.of(3).equals(OptionalLong.of(3)) + " " + OptionalInt.of(5).hashCode() + " "
                        + OptionalLong.of(1L << 40).hashCode() + " " + OptionalInt.empty().hashCode() + " " + seen[0];
            }
        });
        check("primitive optional empty get", new Case() {
            public Object run() {
                return OptionalDouble.empty().getAsDouble();
            }
        });
    }

    static void comparators() {
        final List<String> words = Arrays.asList("pear", null, "fig", "banana", "kiwi", null, "apple");
        check("nullsFirst nullsLast", new Case() {
            public Object run() {
                List<String> a = new ArrayList<String>(words);
                a.sort(Comparator.nullsFirst(Comparator.<String>naturalOrder()));
                List<String> b = new ArrayList<String>(words);
                b.sort(Comparator.nullsLast(Comparator.comparing(LENGTH)).reversed());
                return a + " " + b;
            }
        });
        check("comparing with key comparator thenComparing", new Case() {
            public Object run() {
                List<String> a = new ArrayList<String>(Arrays.asList("pear", "fig", "banana", "kiwi", "apple", "date"));
                a.sort(Comparator.comparing(LENGTH, Comparator.<Integer>reverseOrder()).thenComparing(Comparator.<String>reverseOrder()));
                List<String> b = new ArrayList<String>(a);
                b.sort(Comparator.comparingLong(new ToLongFunction<String>() {
                    public long applyAsLong(String s) {
                        return s.charAt(s.length() - 1);
                    }
                }).thenComparingDouble(new ToDoubleFunction<String>() {
                    public double applyAsDouble(String s) {
                        return -s.length();
                    }
                }).thenComparing(LENGTH, Comparator.<Integer>naturalOrder()));
                return a + " " + b;
            }
        });
        check("reversed twice and natural reversed", new Case() {
            public Object run() {
                Comparator<String> byLength = Comparator.comparing(LENGTH);
                return byLength.reversed().reversed().compare("aa", "b") + " "
                        + Comparator.<String>naturalOrder().reversed().compare("a", "b") + " "
                        + Comparator.<String>reverseOrder().reversed().compare("a", "b") + " "
                        + Comparator.comparingDouble(new ToDoubleFunction<Double>() {
                            public double applyAsDouble(Double d) {
                                return d;
                            }
                        }).compare(-0.0, 0.0);
            }
        });
        check("Map.Entry comparators", new Case() {
            public Object run() {
                List<Map.Entry<String, Integer>> entries = new ArrayList<Map.Entry<String, Integer>>();
                Map<String, Integer> m = new TreeMap<String, Integer>();
                m.put("b", 1);
                m.put("a", 3);
                m.put("c", 2);
                entries.addAll(m.entrySet());
                entries.sort(Map.Entry.<String, Integer>comparingByValue());
                String byValue = entries.toString();
                entries.sort(Map.Entry.<String, Integer>comparingByKey(Comparator.<String>reverseOrder()));
                return byValue + " " + entries;
            }
        });
    }

    static void mapDefaults(final Map<String, Integer> m) {
        final String kind = m.getClass().getSimpleName();
        check(kind + " compute family", new Case() {
            public Object run() {
                m.clear();
                m.put("a", 1);
                m.put("bb", 2);
                StringBuilder b = new StringBuilder();
                b.append(m.computeIfAbsent("ccc", LENGTH)).append(' ');
                b.append(m.computeIfAbsent("a", LENGTH)).append(' ');
                b.append(m.computeIfPresent("bb", ADD_LENGTH)).append(' ');
                b.append(m.computeIfPresent("zz", ADD_LENGTH)).append(' ');
                b.append(m.compute("a", ADD_LENGTH)).append(' ');
                b.append(m.compute("new", ADD_LENGTH)).append(' ');
                b.append(m.merge("a", 10, SUM)).append(' ');
                b.append(m.merge("m", 5, SUM)).append(' ');
                return b + new TreeMap<String, Integer>(m).toString();
            }
        });
        check(kind + " null results remove", new Case() {
            public Object run() {
                StringBuilder b = new StringBuilder();
                b.append(m.compute("a", TO_NULL)).append(' ');
                b.append(m.computeIfPresent("bb", TO_NULL)).append(' ');
                b.append(m.merge("ccc", 1, TO_NULL)).append(' ');
                b.append(m.compute("absent", TO_NULL)).append(' ');
                b.append(m.computeIfAbsent("absent", new Function<String, Integer>() {
                    public Integer apply(String k) {
                        return null;
                    }
                })).append(' ');
                return b + new TreeMap<String, Integer>(m).toString() + " " + m.containsKey("absent");
            }
        });
        check(kind + " replace remove putIfAbsent getOrDefault", new Case() {
            public Object run() {
                StringBuilder b = new StringBuilder();
                b.append(m.putIfAbsent("new", 99)).append(' ').append(m.putIfAbsent("p", 1)).append(' ');
                b.append(m.replace("p", 2)).append(' ').append(m.replace("q", 2)).append(' ');
                b.append(m.replace("p", 1, 3)).append(' ').append(m.replace("p", 2, 3)).append(' ');
                b.append(m.remove("p", 2)).append(' ').append(m.remove("p", 3)).append(' ');
                b.append(m.getOrDefault("p", -1)).append(' ').append(m.getOrDefault("m", -1)).append(' ');
                return b + new TreeMap<String, Integer>(m).toString();
            }
        });
        check(kind + " forEach replaceAll", new Case() {
            public Object run() {
                m.put("z", 26);
                m.replaceAll(new BiFunction<String, Integer, Integer>() {
                    public Integer apply(String k, Integer v) {
                        return v * 100 + k.length();
                    }
                });
                final TreeMap<String, Integer> seen = new TreeMap<String, Integer>();
                m.forEach(new java.util.function.BiConsumer<String, Integer>() {
                    public void accept(String k, Integer v) {
                        seen.put(k, v);
                    }
                });
                return seen;
            }
        });
        check(kind + " null arguments", new Case() {
            public Object run() {
                StringBuilder b = new StringBuilder();
                for (Case c : new Case[] {new Case() {
                    public Object run() {
                        return m.merge("m", null, SUM);
                    }
                }, new Case() {
                    public Object run() {
                        return m.computeIfAbsent("m", null);
                    }
                }, new Case() {
                    public Object run() {
                        return m.compute("m", null);
                    }
                }}) {
                    try {
                        b.append(c.run());
                    } catch (Exception e) {
                        b.append(e.getClass().getSimpleName());
                    }
                    b.append(' ');
                }
                return b.toString().trim();
            }
        });
    }

    // Java 8's HashMap lets computeIfAbsent's and merge's functions change the map and returns their
    // result (later versions throw ConcurrentModificationException), so this program carries
    // expected.out with Java 8's "1" and "2" on those two lines.
    static void mapModification() {
        check("HashMap computeIfAbsent changing the map", new Case() {
            public Object run() {
                final Map<String, Integer> m = new HashMap<String, Integer>();
                return m.computeIfAbsent("a", new Function<String, Integer>() {
                    public Integer apply(String k) {
                        m.put("b", 2);
                        return 1;
                    }
                });
            }
        });
        check("HashMap merge changing the map", new Case() {
            public Object run() {
                final Map<String, Integer> m = new HashMap<String, Integer>();
                m.put("a", 1);
                return m.merge("a", 1, new BinaryOperator<Integer>() {
                    public Integer apply(Integer x, Integer y) {
                        m.remove("a");
                        return x + y;
                    }
                });
            }
        });
        check("HashMap forEach changing the map", new Case() {
            public Object run() {
                final Map<String, Integer> m = new HashMap<String, Integer>();
                m.put("a", 1);
                m.put("b", 2);
                m.forEach(new java.util.function.BiConsumer<String, Integer>() {
                    public void accept(String k, Integer v) {
                        m.put(k + k, v);
                    }
                });
                return m.size();
            }
        });
        check("TreeMap forEach changing the map", new Case() {
            public Object run() {
                final Map<String, Integer> m = new TreeMap<String, Integer>();
                m.put("a", 1);
                m.put("b", 2);
                m.forEach(new java.util.function.BiConsumer<String, Integer>() {
                    public void accept(String k, Integer v) {
                        m.remove("b");
                    }
                });
                return m.size();
            }
        });
        check("Hashtable refuses null", new Case() {
            public Object run() {
                Hashtable<String, Integer> t = new Hashtable<String, Integer>();
                t.put("a", 1);
                StringBuilder b = new StringBuilder();
                try {
                    t.putIfAbsent("a", null);
                } catch (NullPointerException e) {
                    b.append("putIfAbsent ");
                }
                try {
                    t.computeIfAbsent(null, LENGTH);
                } catch (NullPointerException e) {
                    b.append("computeIfAbsent ");
                }
                try {
                    t.replaceAll(new BiFunction<String, Integer, Integer>() {
                        public Integer apply(String k, Integer v) {
                            return null;
                        }
                    });
                } catch (NullPointerException e) {
                    b.append("replaceAll");
                }
                return b + " " + t;
            }
        });
        check("LinkedHashMap access order through getOrDefault and compute", new Case() {
            public Object run() {
                Map<String, Integer> m = new LinkedHashMap<String, Integer>(16, 0.75f, true);
                m.put("a", 1);
                m.put("b", 2);
                m.put("c", 3);
                m.getOrDefault("a", 0);
                m.computeIfPresent("b", ADD_LENGTH);
                m.merge("c", 1, SUM);
                m.get("a");
                return m;
            }
        });
    }

    static void collections() {
        check("removeIf", new Case() {
            public Object run() {
                Predicate<Integer> even = new Predicate<Integer>() {
                    public boolean test(Integer v) {
                        return v % 2 == 0;
                    }
                };
                List<Integer> list = new ArrayList<Integer>(Arrays.asList(1, 2, 3, 4, 5, 6));
                LinkedList<Integer> linked = new LinkedList<Integer>(list);
                TreeSet<Integer> set = new TreeSet<Integer>(list);
                Map<String, Integer> map = new HashMap<String, Integer>();
                map.put("one", 1);
                map.put("two", 2);
                boolean r = list.removeIf(even) & linked.removeIf(even) & set.removeIf(even) & map.values().removeIf(even);
                return r + " " + list + " " + linked + " " + set + " " + map + " " + list.removeIf(even);
            }
        });
        check("Collection streams", new Case() {
            public Object run() {
                TreeSet<String> set = new TreeSet<String>(Arrays.asList("c", "a", "b"));
                Map<String, Integer> map = new TreeMap<String, Integer>();
                map.put("x", 1);
                map.put("y", 2);
                return set.stream().collect(Collectors.joining()) + " " + map.entrySet().stream().map(new Function<Map.Entry<String, Integer>, String>() {
                    public String apply(Map.Entry<String, Integer> e) {
                        return e.getKey() + e.getValue();
                    }
                }).collect(Collectors.toList()) + " " + new LinkedList<String>(set).parallelStream().count();
            }
        });
        check("Iterator forEachRemaining and Iterable forEach", new Case() {
            public Object run() {
                Iterator<String> it = Arrays.asList("a", "b", "c").iterator();
                it.next();
                final StringBuilder b = new StringBuilder();
                Consumer<String> add = new Consumer<String>() {
                    public void accept(String s) {
                        b.append(s);
                    }
                };
                it.forEachRemaining(add);
                new TreeSet<String>(Arrays.asList("z", "y")).forEach(add);
                return b;
            }
        });
        check("unmodifiable views refuse the Java 8 mutators", new Case() {
            public Object run() {
                final List<Integer> list = java.util.Collections.unmodifiableList(new ArrayList<Integer>(Arrays.asList(1, 2)));
                final Map<String, Integer> map = java.util.Collections.unmodifiableMap(new HashMap<String, Integer>());
                StringBuilder b = new StringBuilder();
                for (Case c : new Case[] {new Case() {
                    public Object run() {
                        return list.removeIf(Predicate.isEqual(99));
                    }
                }, new Case() {
                    public Object run() {
                        list.sort(null);
                        return "sorted";
                    }
                }, new Case() {
                    public Object run() {
                        return map.putIfAbsent("k", 1);
                    }
                }, new Case() {
                    public Object run() {
                        return map.computeIfPresent("k", TO_NULL);
                    }
                }, new Case() {
                    public Object run() {
                        return map.getOrDefault("k", 5);
                    }
                }}) {
                    try {
                        b.append(c.run());
                    } catch (Exception e) {
                        b.append(e.getClass().getSimpleName());
                    }
                    b.append(' ');
                }
                return b.toString().trim();
            }
        });
        check("sorted and navigable views", new Case() {
            public Object run() {
                TreeMap<String, Integer> tm = new TreeMap<String, Integer>();
                tm.put("a", 1);
                tm.put("c", 3);
                tm.put("e", 5);
                java.util.NavigableMap<String, Integer> nm = java.util.Collections.unmodifiableNavigableMap(tm);
                java.util.NavigableSet<String> ns = java.util.Collections.unmodifiableNavigableSet(new TreeSet<String>(tm.keySet()));
                StringBuilder b = new StringBuilder();
                b.append(nm.ceilingKey("b")).append(nm.headMap("c", true));
                b.append(' ').append(ns.headSet("c", true)).append(ns.higher("c")).append(' ');
                b.append(java.util.Collections.emptyNavigableMap().size()).append(java.util.Collections.emptySortedSet());
                try {
                    nm.firstEntry().setValue(9);
                } catch (UnsupportedOperationException e) {
                    b.append(" entry");
                }
                try {
                    ns.pollFirst();
                } catch (UnsupportedOperationException e) {
                    b.append(" poll");
                }
                return b + " " + java.util.Collections.unmodifiableSortedMap(tm).tailMap("b");
            }
        });
        check("BufferedReader lines", new Case() {
            public Object run() {
                BufferedReader r = new BufferedReader(new StringReader("one\ntwo\r\nthree"));
                return r.lines().map(LENGTH).collect(Collectors.toList());
            }
        });
    }

    static String flags(Spliterator<?> s) {
        String[] names = {"DISTINCT", "SORTED", "ORDERED", "SIZED", "NONNULL", "IMMUTABLE", "CONCURRENT", "SUBSIZED"};
        int[] bits = {Spliterator.DISTINCT, Spliterator.SORTED, Spliterator.ORDERED, Spliterator.SIZED,
            Spliterator.NONNULL, Spliterator.IMMUTABLE, Spliterator.CONCURRENT, Spliterator.SUBSIZED};
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < names.length; i++) {
            if (s.hasCharacteristics(bits[i])) {
                b.append(names[i]).append(' ');
            }
        }
        return b.toString().trim();
    }

    static void spliterators() {
        check("characteristics of collections and arrays", new Case() {
            public Object run() {
                return flags(new ArrayList<String>(Arrays.asList("a")).spliterator()) + " | "
                        + flags(Arrays.spliterator(new int[3])) + " | "
                        + flags(Spliterators.spliteratorUnknownSize(Arrays.asList(1).iterator(), Spliterator.ORDERED)) + " | "
                        + flags(Spliterators.emptySpliterator());
            }
        });
        check("sorted set spliterator comparator", new Case() {
            public Object run() {
                Comparator<String> rev = Comparator.reverseOrder();
                TreeSet<String> set = new TreeSet<String>(rev);
                return (set.spliterator().getComparator() == rev) + " " + new TreeSet<String>().spliterator().getComparator();
            }
        });
        check("getComparator of an unsorted spliterator", new Case() {
            public Object run() {
                return new ArrayList<String>().spliterator().getComparator();
            }
        });
        check("collection spliterator binds late", new Case() {
            public Object run() {
                List<String> list = new ArrayList<String>(Arrays.asList("a", "b"));
                Spliterator<String> sp = list.spliterator();
                list.add("c");
                return sp.estimateSize() + " " + sp.getExactSizeIfKnown();
            }
        });
        check("array spliterator split and walk", new Case() {
            public Object run() {
                Spliterator.OfInt right = Spliterators.spliterator(new int[] {1, 2, 3, 4, 5}, 0);
                Spliterator.OfInt left = right.trySplit();
                final StringBuilder b = new StringBuilder();
                IntConsumer add = new IntConsumer() {
                    public void accept(int v) {
                        b.append(v);
                    }
                };
                left.forEachRemaining(add);
                b.append('|');
                right.tryAdvance(add);
                b.append('|').append(right.estimateSize());
                return b;
            }
        });
        check("iterator over a spliterator", new Case() {
            public Object run() {
                PrimitiveIterator.OfInt it = Spliterators.iterator(Spliterators.spliterator(new int[] {7, 8}, 0));
                int first = it.nextInt();
                int second = it.next();
                return first + " " + second + " " + it.hasNext();
            }
        });
        check("AbstractSpliterator split into a batch", new Case() {
            public Object run() {
                Spliterator<Integer> sp = new Spliterators.AbstractSpliterator<Integer>(2000, Spliterator.ORDERED) {
                    int next;

                    public boolean tryAdvance(Consumer<? super Integer> action) {
                        if (next >= 2000) {
                            return false;
                        }
                        action.accept(next++);
                        return true;
                    }
                };
                Spliterator<Integer> batch = sp.trySplit();
                return batch.estimateSize() + " " + sp.estimateSize() + " " + flags(batch) + " "
                        + StreamSupport.stream(sp, false).count();
            }
        });
        check("collection spliterator trySplit", new Case() {
            public Object run() {
                Collection<Integer> set = new HashSet<Integer>();
                for (int i = 0; i < 3000; i++) {
                    set.add(i);
                }
                Spliterator<Integer> sp = Spliterators.spliterator(set, 0);
                Spliterator<Integer> prefix = sp.trySplit();
                return prefix.estimateSize() + " " + sp.estimateSize();
            }
        });
    }

    static void arraysAndRandom() {
        check("Arrays setAll parallelSetAll", new Case() {
            public Object run() {
                int[] ints = new int[5];
                Arrays.setAll(ints, new IntUnaryOperator() {
                    public int applyAsInt(int i) {
                        return i * i;
                    }
                });
                double[] doubles = new double[3];
                Arrays.parallelSetAll(doubles, new IntToDoubleFunction() {
                    public double applyAsDouble(int i) {
                        return i / 4.0;
                    }
                });
                String[] strings = new String[3];
                Arrays.setAll(strings, new IntFunction<String>() {
                    public String apply(int i) {
                        return "s" + i;
                    }
                });
                return Arrays.toString(ints) + " " + Arrays.toString(doubles) + " " + Arrays.toString(strings);
            }
        });
        check("Arrays parallelPrefix", new Case() {
            public Object run() {
                int[] ints = {1, 2, 3, 4, 5};
                Arrays.parallelPrefix(ints, new IntBinaryOperator() {
                    public int applyAsInt(int a, int b) {
                        return a + b;
                    }
                });
                long[] longs = {1, 2, 3, 4, 5};
                Arrays.parallelPrefix(longs, 1, 4, new LongBinaryOperator() {
                    public long applyAsLong(long a, long b) {
                        return a * b;
                    }
                });
                String[] strings = {"a", "b", "c"};
                Arrays.parallelPrefix(strings, new BinaryOperator<String>() {
                    public String apply(String a, String b) {
                        return a + b;
                    }
                });
                return Arrays.toString(ints) + " " + Arrays.toString(longs) + " " + Arrays.toString(strings);
            }
        });
        check("Arrays parallelPrefix bad range", new Case() {
            public Object run() {
                Arrays.parallelPrefix(new int[3], 2, 1, new IntBinaryOperator() {
                    public int applyAsInt(int a, int b) {
                        return a;
                    }
                });
                return "no error";
            }
        });
        check("Arrays parallelSort", new Case() {
            public Object run() {
                int[] ints = {5, -1, 3};
                Arrays.parallelSort(ints);
                String[] strings = {"b", "C", "a"};
                Arrays.parallelSort(strings, String.CASE_INSENSITIVE_ORDER);
                return Arrays.toString(ints) + " " + Arrays.toString(strings);
            }
        });
        check("Random streams follow the generator", new Case() {
            public Object run() {
                Random a = new Random(42);
                Random b = new Random(42);
                int[] ints = a.ints(3).toArray();
                boolean same = ints[0] == b.nextInt() && ints[1] == b.nextInt() && ints[2] == b.nextInt();
                long[] longs = a.longs(2).toArray();
                same &= longs[0] == b.nextLong() && longs[1] == b.nextLong();
                double d = a.doubles().findFirst().getAsDouble();
                same &= d == b.nextDouble();
                return same + " " + Arrays.toString(new Random(7).ints(4).toArray()) + " "
                        + Arrays.toString(new Random(7).doubles(2, 10, 20).toArray());
            }
        });
        check("Random bounded streams stay in range", new Case() {
            public Object run() {
                Random r = new Random(1);
                return r.ints(1000, -5, 5).allMatch(new IntPredicate() {
                    public boolean test(int v) {
                        return v >= -5 && v < 5;
                    }
                }) + " " + r.longs(1000, 0, 3).distinct().count() + " " + r.ints(-3, 3).limit(500).min().getAsInt() + " "
                        + r.doubles(100).count();
            }
        });
        check("Random stream errors", new Case() {
            public Object run() {
                StringBuilder b = new StringBuilder();
                try {
                    new Random().ints(-1);
                } catch (IllegalArgumentException e) {
                    b.append(e.getMessage()).append(" / ");
                }
                try {
                    new Random().doubles(1.0, 1.0);
                } catch (IllegalArgumentException e) {
                    b.append(e.getMessage());
                }
                return b;
            }
        });
    }
}
