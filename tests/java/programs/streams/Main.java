import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.Iterator;
import java.util.List;
import java.util.Optional;
import java.util.PrimitiveIterator;
import java.util.Spliterator;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.BinaryOperator;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.IntBinaryOperator;
import java.util.function.IntFunction;
import java.util.function.IntPredicate;
import java.util.function.IntSupplier;
import java.util.function.IntUnaryOperator;
import java.util.function.LongUnaryOperator;
import java.util.function.ObjIntConsumer;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.function.ToIntFunction;
import java.util.function.UnaryOperator;
import java.util.stream.Collectors;
import java.util.stream.DoubleStream;
import java.util.stream.IntStream;
import java.util.stream.LongStream;
import java.util.stream.Stream;

/** Stream pipelines of objects and primitives, written with anonymous classes; one line per case. */
public class Main {
    static final Function<String, Integer> LENGTH = new Function<String, Integer>() {
        public Integer apply(String s) {
            return s.length();
        }
    };
    static final Predicate<String> SHORT = new Predicate<String>() {
        public boolean test(String s) {
            return s.length() <= 4;
        }
    };
    static final IntPredicate EVEN = new IntPredicate() {
        public boolean test(int v) {
            return v % 2 == 0;
        }
    };
    static final IntUnaryOperator SQUARE = new IntUnaryOperator() {
        public int applyAsInt(int v) {
            return v * v;
        }
    };
    static final UnaryOperator<Integer> DOUBLE_IT = new UnaryOperator<Integer>() {
        public Integer apply(Integer v) {
            return v * 2;
        }
    };
    static final IntFunction<String[]> STRINGS = new IntFunction<String[]>() {
        public String[] apply(int n) {
            return new String[n];
        }
    };

    /** Counts how often it is called, to show laziness and short-circuiting. */
    static final class Counter implements Consumer<Object> {
        int calls;

        public void accept(Object o) {
            calls++;
        }
    }

    interface Case {
        Object run() throws Exception;
    }

    static void check(String name, Case c) {
        String result;
        try {
            result = String.valueOf(c.run());
        } catch (Exception e) {
            result = e.getClass().getName() + ": " + e.getMessage();
        }
        System.out.println(name + ": " + result);
    }

    static List<String> words() {
        return Arrays.asList("delta", "alpha", "charlie", "bravo", "echo", "ab", "alpha", "fox");
    }

    public static void main(String[] args) {
        objects();
        primitives();
        sources();
        shortCircuits();
        iteratorsAndSpliterators();
        lifecycle();
    }

    static void objects() {
        check("filter map collect", new Case() {
            public Object run() {
                return words().stream().filter(SHORT).map(LENGTH).collect(Collectors.toList());
            }
        });
        check("distinct keeps encounter order", new Case() {
            public Object run() {
                return words().stream().distinct().collect(Collectors.toList());
            }
        });
        check("sorted natural", new Case() {
            public Object run() {
                return words().stream().sorted().collect(Collectors.toList());
            }
        });
        check("sorted by length is stable", new Case() {
            public Object run() {
                return words().stream().sorted(Comparator.comparing(LENGTH)).collect(Collectors.toList());
            }
        });
        check("sorted reversed then limit", new Case() {
            public Object run() {
                return words().stream().sorted(Comparator.<String>reverseOrder()).limit(3).collect(Collectors.toList());
            }
        });
        check("skip limit", new Case() {
            public Object run() {
                return words().stream().skip(2).limit(3).collect(Collectors.toList());
            }
        });
        check("skip past end", new Case() {
            public Object run() {
                return words().stream().skip(20).count();
            }
        });
        check("flatMap", new Case() {
            public Object run() {
                return Stream.of("a,b", "", "c,d,e").flatMap(new Function<String, Stream<String>>() {
                    public Stream<String> apply(String s) {
                        return s.isEmpty() ? null : Arrays.stream(s.split(","));
                    }
                }).collect(Collectors.toList());
            }
        });
        check("flatMapToInt", new Case() {
            public Object run() {
                return Arrays.toString(Stream.of("ab", "c").flatMapToInt(new Function<String, IntStream>() {
                    public IntStream apply(String s) {
                        return s.chars();
                    }
                }).toArray());
            }
        });
        check("peek sees elements in order", new Case() {
            public Object run() {
                final StringBuilder seen = new StringBuilder();
                List<Integer> out = Stream.of(3, 1, 2).peek(new Consumer<Integer>() {
                    public void accept(Integer i) {
                        seen.append(i);
                    }
                }).map(DOUBLE_IT).collect(Collectors.toList());
                return seen + " " + out;
            }
        });
        check("reduce identity", new Case() {
            public Object run() {
                return Stream.of(1, 2, 3, 4).reduce(10, new BinaryOperator<Integer>() {
                    public Integer apply(Integer a, Integer b) {
                        return a + b;
                    }
                });
            }
        });
        check("reduce optional", new Case() {
            public Object run() {
                BinaryOperator<String> concat = new BinaryOperator<String>() {
                    public String apply(String a, String b) {
                        return a + b;
                    }
                };
                return Stream.of("x", "y", "z").reduce(concat) + " " + Stream.<String>empty().reduce(concat);
            }
        });
        check("reduce three-argument", new Case() {
            public Object run() {
                return words().stream().reduce(0, new BiFunction<Integer, String, Integer>() {
                    public Integer apply(Integer sum, String s) {
                        return sum + s.length();
                    }
                }, new BinaryOperator<Integer>() {
                    public Integer apply(Integer a, Integer b) {
                        return a + b;
                    }
                });
            }
        });
        check("collect three-argument", new Case() {
            public Object run() {
                return Stream.of("a", "b", "c").collect(new Supplier<StringBuilder>() {
                    public StringBuilder get() {
                        return new StringBuilder("<");
                    }
                }, new BiConsumer<StringBuilder, String>() {
                    public void accept(StringBuilder b, String s) {
                        b.append(s);
                    }
                }, new BiConsumer<StringBuilder, StringBuilder>() {
                    public void accept(StringBuilder a, StringBuilder b) {
                        a.append(b);
                    }
                });
            }
        });
        check("min max count", new Case() {
            public Object run() {
                Comparator<String> byLength = Comparator.comparing(LENGTH);
                return words().stream().min(byLength).get() + " " + words().stream().max(byLength).get() + " "
                        + words().stream().count();
            }
        });
        check("toArray typed", new Case() {
            public Object run() {
                String[] a = words().stream().filter(SHORT).toArray(STRINGS);
                return a.getClass().getSimpleName() + " " + Arrays.toString(a);
            }
        });
        check("toArray wrong type", new Case() {
            public Object run() {
                try {
                    return Stream.<Object>of("a", 1).toArray(new IntFunction<String[]>() {
                        public String[] apply(int n) {
                            return new String[n];
                        }
                    }).length;
                } catch (ArrayStoreException e) {
                    return "ArrayStoreException";
                }
            }
        });
        check("toArray untyped", new Case() {
            public Object run() {
                return Arrays.toString(Stream.of(1, "two", 3.0).toArray());
            }
        });
        check("sorted not comparable", new Case() {
            public Object run() {
                try {
                    return Stream.of(new Object(), new Object()).sorted().collect(Collectors.toList());
                } catch (ClassCastException e) {
                    return "ClassCastException";
                }
            }
        });
        check("findFirst null element", new Case() {
            public Object run() {
                return Stream.of((String) null, "a").findFirst();
            }
        });
        check("forEachOrdered", new Case() {
            public Object run() {
                final List<String> out = new ArrayList<String>();
                words().stream().limit(4).forEachOrdered(new Consumer<String>() {
                    public void accept(String s) {
                        out.add(s.toUpperCase());
                    }
                });
                return out;
            }
        });
        check("limit negative", new Case() {
            public Object run() {
                return Stream.of(1).limit(-1);
            }
        });
        check("skip negative", new Case() {
            public Object run() {
                return IntStream.of(1).skip(-2);
            }
        });
    }

    static void primitives() {
        check("range sum", new Case() {
            public Object run() {
                return IntStream.range(0, 100).sum() + " " + IntStream.rangeClosed(1, 100).sum() + " "
                        + IntStream.range(5, 5).count() + " " + IntStream.rangeClosed(5, 4).count();
            }
        });
        check("range at the integer edges", new Case() {
            public Object run() {
                return IntStream.rangeClosed(Integer.MAX_VALUE - 2, Integer.MAX_VALUE).boxed().collect(Collectors.toList())
                        + " " + LongStream.rangeClosed(Long.MAX_VALUE - 1, Long.MAX_VALUE).count();
            }
        });
        check("int sum overflows like int", new Case() {
            public Object run() {
                return IntStream.of(Integer.MAX_VALUE, 1).sum() + " " + IntStream.of(Integer.MAX_VALUE, 1).summaryStatistics().getSum();
            }
        });
        check("filter map toArray", new Case() {
            public Object run() {
                return Arrays.toString(IntStream.rangeClosed(1, 10).filter(EVEN).map(SQUARE).toArray());
            }
        });
        check("average min max", new Case() {
            public Object run() {
                return IntStream.of(4, 8, 3).average() + " " + IntStream.of(4, 8, 3).min() + " " + IntStream.of(4, 8, 3).max()
                        + " " + IntStream.empty().average() + " " + IntStream.empty().max();
            }
        });
        check("summaryStatistics", new Case() {
            public Object run() {
                return IntStream.of(1, 2, 3).summaryStatistics() + " " + LongStream.of(-5, 10).summaryStatistics() + " "
                        + DoubleStream.of(1.5, 2.25).summaryStatistics();
            }
        });
        check("empty summaryStatistics", new Case() {
            public Object run() {
                return IntStream.empty().summaryStatistics() + " " + DoubleStream.empty().summaryStatistics();
            }
        });
        check("double sum is compensated", new Case() {
            public Object run() {
                double[] values = new double[1000];
                Arrays.fill(values, 0.1);
                double plain = 0;
                for (double v : values) {
                    plain += v;
                }
                return DoubleStream.of(values).sum() + " vs plain " + plain + " average "
                        + DoubleStream.of(values).average().getAsDouble();
            }
        });
        check("double min max with NaN and zeros", new Case() {
            public Object run() {
                return DoubleStream.of(0.0, -0.0).min() + " " + DoubleStream.of(-0.0, 0.0).max() + " "
                        + DoubleStream.of(1, Double.NaN, 3).max() + " " + Arrays.toString(DoubleStream.of(2, Double.NaN, -0.0, 0.0, -1).sorted().toArray());
            }
        });
        check("boxed mapToObj asLongStream asDoubleStream", new Case() {
            public Object run() {
                return IntStream.range(1, 4).boxed().collect(Collectors.toList()) + " "
                        + IntStream.range(1, 4).mapToObj(new IntFunction<String>() {
                            public String apply(int v) {
                                return "#" + v;
                            }
                        }).collect(Collectors.joining(",")) + " "
                        + Arrays.toString(IntStream.of(Integer.MAX_VALUE).asLongStream().map(new LongUnaryOperator() {
                            public long applyAsLong(long v) {
                                return v + 1;
                            }
                        }).toArray()) + " " + Arrays.toString(LongStream.of(3).asDoubleStream().toArray());
            }
        });
        check("mapToLong mapToDouble mapToInt", new Case() {
            public Object run() {
                return IntStream.of(1, 2).mapToLong(new java.util.function.IntToLongFunction() {
                    public long applyAsLong(int v) {
                        return v * 10000000000L;
                    }
                }).sum() + " " + LongStream.of(7).mapToDouble(new java.util.function.LongToDoubleFunction() {
                    public double applyAsDouble(long v) {
                        return v / 2.0;
                    }
                }).sum() + " " + DoubleStream.of(2.7, -2.7).mapToInt(new java.util.function.DoubleToIntFunction() {
                    public int applyAsInt(double v) {
                        return (int) v;
                    }
                }).sum() + " " + words().stream().mapToInt(new ToIntFunction<String>() {
                    public int applyAsInt(String s) {
                        return s.length();
                    }
                }).max().getAsInt();
            }
        });
        check("primitive distinct sorted", new Case() {
            public Object run() {
                return Arrays.toString(IntStream.of(5, 3, 5, 1, 3, 9).distinct().toArray()) + " "
                        + Arrays.toString(IntStream.of(5, 3, 5, 1, 3, 9).sorted().toArray()) + " "
                        + Arrays.toString(LongStream.of(5, -3, 5).distinct().sorted().toArray());
            }
        });
        check("primitive reduce collect", new Case() {
            public Object run() {
                IntBinaryOperator times = new IntBinaryOperator() {
                    public int applyAsInt(int a, int b) {
                        return a * b;
                    }
                };
                StringBuilder collected = IntStream.range(0, 5).collect(new Supplier<StringBuilder>() {
                    public StringBuilder get() {
                        return new StringBuilder();
                    }
                }, new ObjIntConsumer<StringBuilder>() {
                    public void accept(StringBuilder b, int v) {
                        b.append(v);
                    }
                }, new BiConsumer<StringBuilder, StringBuilder>() {
                    public void accept(StringBuilder a, StringBuilder b) {
                        a.append(b);
                    }
                });
                return IntStream.rangeClosed(1, 5).reduce(1, times) + " " + IntStream.rangeClosed(1, 5).reduce(times) + " "
                        + IntStream.empty().reduce(times) + " " + collected;
            }
        });
        check("primitive flatMap", new Case() {
            public Object run() {
                return Arrays.toString(IntStream.range(1, 4).flatMap(new IntFunction<IntStream>() {
                    public IntStream apply(int v) {
                        return IntStream.range(0, v);
                    }
                }).toArray());
            }
        });
        check("primitive matches", new Case() {
            public Object run() {
                return IntStream.of(2, 4, 5).anyMatch(EVEN) + " " + IntStream.of(2, 4, 5).allMatch(EVEN) + " "
                        + IntStream.of(2, 4, 5).noneMatch(EVEN) + " " + IntStream.empty().allMatch(EVEN) + " "
                        + IntStream.of(3, 4).findFirst() + " " + DoubleStream.empty().findAny();
            }
        });
    }

    static void sources() {
        check("iterate limit", new Case() {
            public Object run() {
                return Stream.iterate(1, DOUBLE_IT).limit(10).collect(Collectors.toList());
            }
        });
        check("iterate applies the function lazily", new Case() {
            public Object run() {
                final int[] calls = new int[1];
                Stream.iterate(1, new UnaryOperator<Integer>() {
                    public Integer apply(Integer v) {
                        calls[0]++;
                        return v + 1;
                    }
                }).limit(3).count();
                return calls[0];
            }
        });
        check("generate limit", new Case() {
            public Object run() {
                final int[] next = {0};
                return Arrays.toString(IntStream.generate(new IntSupplier() {
                    public int getAsInt() {
                        return next[0]++ * 3;
                    }
                }).limit(5).toArray());
            }
        });
        check("primitive iterate", new Case() {
            public Object run() {
                return Arrays.toString(LongStream.iterate(1, new LongUnaryOperator() {
                    public long applyAsLong(long v) {
                        return v * 7;
                    }
                }).limit(4).toArray());
            }
        });
        check("of empty builder", new Case() {
            public Object run() {
                Stream.Builder<String> b = Stream.builder();
                b.add("x").add("y");
                b.accept("z");
                IntStream.Builder ib = IntStream.builder();
                ib.add(4).add(2);
                return Stream.of("one").collect(Collectors.toList()) + " " + Stream.empty().count() + " "
                        + b.build().collect(Collectors.joining()) + " " + Arrays.toString(ib.build().toArray());
            }
        });
        check("builder used after build", new Case() {
            public Object run() {
                Stream.Builder<String> b = Stream.builder();
                b.build();
                b.accept("late");
                return "accepted";
            }
        });
        check("concat", new Case() {
            public Object run() {
                return Stream.concat(Stream.of("a", "b"), words().stream().limit(2)).collect(Collectors.toList()) + " "
                        + Arrays.toString(DoubleStream.concat(DoubleStream.of(1.5), DoubleStream.of(2.5, 3.5)).toArray());
            }
        });
        check("Arrays.stream ranges", new Case() {
            public Object run() {
                return Arrays.stream(new String[] {"p", "q", "r", "s"}, 1, 3).collect(Collectors.toList()) + " "
                        + Arrays.stream(new long[] {1, 2, 3}, 1, 3).sum() + " " + Arrays.stream(new double[] {0.5, 0.25}).sum();
            }
        });
        check("Arrays.stream bad range", new Case() {
            public Object run() {
                return Arrays.stream(new int[3], 2, 5).count();
            }
        });
        check("String chars codePoints", new Case() {
            public Object run() {
                String s = "a\ud83d\ude00b";
                return s.chars().count() + " " + s.codePoints().count() + " "
                        + Arrays.toString(s.codePoints().toArray()) + " " + new StringBuilder("xyz").chars().sum();
            }
        });
    }

    static void shortCircuits() {
        check("findFirst on infinite stream", new Case() {
            public Object run() {
                return Stream.iterate(1, DOUBLE_IT).filter(new Predicate<Integer>() {
                    public boolean test(Integer v) {
                        return v > 1000;
                    }
                }).findFirst();
            }
        });
        check("anyMatch on infinite stream", new Case() {
            public Object run() {
                return IntStream.iterate(0, new IntUnaryOperator() {
                    public int applyAsInt(int v) {
                        return v + 3;
                    }
                }).anyMatch(new IntPredicate() {
                    public boolean test(int v) {
                        return v == 300;
                    }
                });
            }
        });
        check("limit after sorted on infinite stream needs no more than limit", new Case() {
            public Object run() {
                final Counter pulled = new Counter();
                List<Integer> out = Stream.iterate(1, DOUBLE_IT).peek(pulled).limit(5).sorted(Comparator.<Integer>reverseOrder())
                        .collect(Collectors.toList());
                return out + " pulled " + pulled.calls;
            }
        });
        check("allMatch stops at the first failure", new Case() {
            public Object run() {
                final Counter seen = new Counter();
                boolean all = words().stream().peek(seen).allMatch(new Predicate<String>() {
                    public boolean test(String s) {
                        return !s.startsWith("c");
                    }
                });
                return all + " after " + seen.calls;
            }
        });
        // Java 8's flatMap pushes each inner stream whole, so an inner infinite stream needs its own limit.
        check("flatMap of infinite inner streams with limit", new Case() {
            public Object run() {
                return Stream.of(1, 2).flatMap(new Function<Integer, Stream<Integer>>() {
                    public Stream<Integer> apply(Integer start) {
                        return Stream.iterate(start, DOUBLE_IT).limit(3);
                    }
                }).limit(4).collect(Collectors.toList());
            }
        });
        check("limit zero on generate", new Case() {
            public Object run() {
                return Stream.generate(new Supplier<String>() {
                    public String get() {
                        return "x";
                    }
                }).limit(0).count();
            }
        });
        check("laziness: nothing runs without a terminal operation", new Case() {
            public Object run() {
                Counter seen = new Counter();
                words().stream().peek(seen).map(LENGTH);
                return seen.calls;
            }
        });
        check("parallel streams give the same results", new Case() {
            public Object run() {
                Stream<String> p = words().parallelStream();
                boolean flag = p.isParallel();
                return flag + " " + p.filter(SHORT).sorted().collect(Collectors.toList()) + " "
                        + IntStream.range(0, 1000).parallel().map(SQUARE).sum() + " "
                        + IntStream.range(0, 10).parallel().isParallel() + " "
                        + IntStream.range(0, 10).parallel().sequential().isParallel() + " "
                        + words().parallelStream().collect(Collectors.groupingBy(LENGTH, new Supplier<java.util.TreeMap<Integer, List<String>>>() {
                            public java.util.TreeMap<Integer, List<String>> get() {
                                return new java.util.TreeMap<Integer, List<String>>();
                            }
                        }, Collectors.toList()));
            }
        });
    }

    static void iteratorsAndSpliterators() {
        check("iterator of a pipeline", new Case() {
            public Object run() {
                Iterator<Integer> it = words().stream().filter(SHORT).map(LENGTH).iterator();
                StringBuilder b = new StringBuilder();
                while (it.hasNext()) {
                    b.append(it.next()).append(' ');
                }
                return b.toString().trim();
            }
        });
        check("iterator of an infinite sorted-free pipeline", new Case() {
            public Object run() {
                PrimitiveIterator.OfInt it = IntStream.iterate(1, SQUARE.andThen(new IntUnaryOperator() {
                    public int applyAsInt(int v) {
                        return v + 1;
                    }
                })).filter(EVEN).iterator();
                return it.nextInt() + " " + it.nextInt() + " " + it.next();
            }
        });
        check("spliterator of a pipeline", new Case() {
            public Object run() {
                Spliterator<Integer> sp = Stream.of(5, 6, 7, 8).skip(1).spliterator();
                final StringBuilder b = new StringBuilder();
                Consumer<Integer> add = new Consumer<Integer>() {
                    public void accept(Integer v) {
                        b.append(v);
                    }
                };
                boolean first = sp.tryAdvance(add);
                sp.forEachRemaining(add);
                return first + " " + b + " " + sp.tryAdvance(add);
            }
        });
        check("spliterator of a source stream", new Case() {
            public Object run() {
                Spliterator<String> sp = Stream.of("a", "b", "c").spliterator();
                return sp.estimateSize() + " " + sp.hasCharacteristics(Spliterator.SIZED) + " "
                        + sp.hasCharacteristics(Spliterator.ORDERED);
            }
        });
        check("sorted pipeline spliterator reports SORTED", new Case() {
            public Object run() {
                Spliterator<String> sp = words().stream().sorted().spliterator();
                return sp.hasCharacteristics(Spliterator.SORTED) + " " + sp.hasCharacteristics(Spliterator.ORDERED);
            }
        });
        check("range spliterator", new Case() {
            public Object run() {
                Spliterator.OfInt sp = IntStream.range(0, 10).spliterator();
                Spliterator.OfInt prefix = sp.trySplit();
                return sp.characteristics() + " " + sp.getExactSizeIfKnown() + " " + prefix.estimateSize() + " "
                        + sp.getComparator();
            }
        });
    }

    static void lifecycle() {
        check("reuse after terminal operation", new Case() {
            public Object run() {
                Stream<String> s = words().stream();
                s.count();
                return s.count();
            }
        });
        check("reuse after an intermediate operation", new Case() {
            public Object run() {
                IntStream s = IntStream.range(0, 3);
                s.map(SQUARE);
                return s.sum();
            }
        });
        check("reuse after close", new Case() {
            public Object run() {
                Stream<String> s = words().stream();
                s.close();
                return s.findFirst();
            }
        });
        check("onClose runs handlers in order once", new Case() {
            public Object run() {
                final StringBuilder b = new StringBuilder();
                Stream<String> s = words().stream().onClose(new Runnable() {
                    public void run() {
                        b.append("first ");
                    }
                }).map(new Function<String, String>() {
                    public String apply(String x) {
                        return x;
                    }
                }).onClose(new Runnable() {
                    public void run() {
                        b.append("second");
                    }
                });
                s.close();
                s.close();
                return b;
            }
        });
        check("onClose exceptions are suppressed into the first", new Case() {
            public Object run() {
                Stream<String> s = Stream.of("x").onClose(new Runnable() {
                    public void run() {
                        throw new IllegalStateException("one");
                    }
                }).onClose(new Runnable() {
                    public void run() {
                        throw new IllegalArgumentException("two");
                    }
                });
                try {
                    s.close();
                    return "no exception";
                } catch (IllegalStateException e) {
                    return e.getMessage() + " suppressed " + e.getSuppressed()[0].getMessage();
                }
            }
        });
        check("concat closes both", new Case() {
            public Object run() {
                final StringBuilder b = new StringBuilder();
                Stream<String> a = Stream.of("a").onClose(new Runnable() {
                    public void run() {
                        b.append("A");
                    }
                });
                Stream<String> c = Stream.of("c").onClose(new Runnable() {
                    public void run() {
                        b.append("C");
                    }
                });
                Stream<String> both = Stream.concat(a, c);
                long n = both.count();
                both.close();
                return n + " " + b;
            }
        });
        check("flatMap closes inner streams", new Case() {
            public Object run() {
                final StringBuilder b = new StringBuilder();
                long n = Stream.of("p", "q").flatMap(new Function<String, Stream<String>>() {
                    public Stream<String> apply(final String s) {
                        return Stream.of(s, s).onClose(new Runnable() {
                            public void run() {
                                b.append(s);
                            }
                        });
                    }
                }).count();
                return n + " " + b;
            }
        });
        check("Optional from stream", new Case() {
            public Object run() {
                Optional<String> first = words().stream().filter(SHORT).findFirst();
                return first.map(LENGTH).orElse(-1) + " " + words().stream().filter(new Predicate<String>() {
                    public boolean test(String s) {
                        return s.isEmpty();
                    }
                }).findAny().isPresent();
            }
        });
    }
}
