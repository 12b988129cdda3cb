import com.google.common.base.*;
import com.google.common.collect.*;
import com.google.common.escape.Escaper;
import com.google.common.graph.*;
import com.google.common.html.HtmlEscapers;
import com.google.common.io.*;
import com.google.common.net.HostAndPort;
import com.google.common.net.MediaType;
import com.google.common.net.UrlEscapers;
import com.google.common.primitives.*;
import com.google.common.reflect.*;
import com.google.common.util.concurrent.*;
import java.io.*;
import java.lang.reflect.*;
import java.nio.charset.StandardCharsets;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.locks.Lock;
import java.util.stream.Collectors;

/** Guava's reflection, graph, io, escaping, interning and striping utilities used as an application does. */
public class Main {
    interface Repository<T, ID> {
        T find(ID id);

        List<T> all();
    }

    static class User {
    }

    static abstract class BaseRepo<T> implements Repository<T, Long> {
    }

    static class UserRepo extends BaseRepo<User> {
        public User find(Long id) {
            return null;
        }

        public List<User> all() {
            return Collections.emptyList();
        }
    }

    static <K, V> TypeToken<Map<K, V>> mapOf(TypeToken<K> k, TypeToken<V> v) {
        return new TypeToken<Map<K, V>>() {
        }.where(new TypeParameter<K>() {
        }, k).where(new TypeParameter<V>() {
        }, v);
    }

    static void reflection() throws Exception {
        TypeToken<List<String>> listOfString = new TypeToken<List<String>>() {
        };
        System.out.println("token " + listOfString + " raw " + listOfString.getRawType().getName() + " subtype of Collection<?> "
                + listOfString.isSubtypeOf(new TypeToken<Collection<?>>() {
                }) + " of List<Object> " + listOfString.isSubtypeOf(new TypeToken<List<Object>>() {
                }));
        System.out.println("built " + mapOf(TypeToken.of(String.class), new TypeToken<List<Integer>>() {
        }));
        TypeToken<UserRepo> repo = TypeToken.of(UserRepo.class);
        TypeToken<?> resolved = repo.getSupertype(Repository.class);
        Method find = Repository.class.getMethod("find", Object.class);
        System.out.println("supertype " + resolved + " find returns " + repo.resolveType(find.getGenericReturnType()) + " param "
                + repo.resolveType(find.getGenericParameterTypes()[0]) + " all returns " + repo.resolveType(Repository.class.getMethod("all").getGenericReturnType()));
        List<String> types = repo.getTypes().stream().map(TypeToken::toString).sorted().collect(Collectors.toList());
        System.out.println("types " + types + " interfaces " + repo.getTypes().interfaces().rawTypes() + " classes " + repo.getTypes().classes().rawTypes());
        TypeToken<int[]> ints = TypeToken.of(int[].class);
        System.out.println("array component " + ints.getComponentType() + " primitive " + TypeToken.of(int.class).isPrimitive() + " wrap " + TypeToken.of(int.class).wrap()
                + " generic array " + new TypeToken<List<String>[]>() {
                }.getComponentType() + " invokable " + repo.method(UserRepo.class.getMethod("find", Long.class)).getReturnType());
        Invokable<UserRepo, User> inv = repo.method(UserRepo.class.getMethod("find", Long.class)).returning(User.class);
        System.out.println("invokable public " + inv.isPublic() + " params " + inv.getParameters().size() + " owner " + inv.getOwnerType() + " varargs " + inv.isVarArgs());
        Runnable proxy = Reflection.newProxy(Runnable.class, new AbstractInvocationHandler() {
            int calls;

            protected Object handleInvocation(Object p, Method m, Object[] args) {
                calls++;
                return null;
            }

            public String toString() {
                return "handler with " + calls + " calls";
            }
        });
        proxy.run();
        proxy.run();
        System.out.println("proxy " + proxy + " equals self " + proxy.equals(proxy) + " hash stable " + (proxy.hashCode() == proxy.hashCode()) + " package " + Reflection.getPackageName(Main.class)
                + " " + Reflection.getPackageName("com.x.Y"));
    }

    static void graphs() {
        MutableGraph<String> deps = GraphBuilder.directed().allowsSelfLoops(false).build();
        String[][] edges = {{"app", "web"}, {"app", "db"}, {"web", "http"}, {"web", "json"}, {"db", "pool"}, {"pool", "log"}, {"http", "log"}, {"json", "log"}};
        for (String[] e : edges) {
            deps.putEdge(e[0], e[1]);
        }
        System.out.println("nodes " + deps.nodes() + " edges " + deps.edges().size() + " successors(web) " + deps.successors("web") + " predecessors(log) " + new TreeSet<>(deps.predecessors("log"))
                + " outDegree(app) " + deps.outDegree("app") + " cyclic " + Graphs.hasCycle(deps));
        System.out.println("bfs " + Lists.newArrayList(Traverser.forGraph(deps).breadthFirst("app")) + " dfs pre " + Lists.newArrayList(Traverser.forGraph(deps).depthFirstPreOrder("app"))
                + " post " + Lists.newArrayList(Traverser.forGraph(deps).depthFirstPostOrder("app")));
        System.out.println("reachable from db " + Graphs.reachableNodes(deps, "db") + " transpose succ(log) " + new TreeSet<>(Graphs.transpose(deps).successors("log"))
                + " induced " + Graphs.inducedSubgraph(deps, Arrays.asList("app", "web", "db")).edges());
        deps.putEdge("log", "app");
        System.out.println("after back edge cyclic " + Graphs.hasCycle(deps) + " removeNode " + deps.removeNode("pool") + " edges " + deps.edges().size());
        try {
            deps.putEdge("x", "x");
        } catch (IllegalArgumentException e) {
            System.out.println("self loop: " + e.getMessage().split("\\.")[0]);
        }
        MutableValueGraph<String, Integer> roads = ValueGraphBuilder.undirected().build();
        roads.putEdgeValue("A", "B", 5);
        roads.putEdgeValue("B", "C", 3);
        roads.putEdgeValue("A", "C", 10);
        roads.putEdgeValue("C", "D", 1);
        System.out.println("dijkstra A->D " + shortest(roads, "A", "D") + " edgeValue " + roads.edgeValue("C", "A").orElse(-1) + " adjacent " + roads.adjacentNodes("C")
                + " degree " + roads.degree("C") + " hasEdge " + roads.hasEdgeConnecting("D", "C"));
        MutableNetwork<String, String> net = NetworkBuilder.directed().allowsParallelEdges(true).build();
        net.addEdge("a", "b", "a->b#1");
        net.addEdge("a", "b", "a->b#2");
        net.addEdge("b", "c", "b->c");
        System.out.println("network edges between " + new TreeSet<>(net.edgesConnecting("a", "b")) + " incident(b) " + new TreeSet<>(net.incidentEdges("b"))
                + " endpoints " + net.incidentNodes("b->c") + " as graph " + net.asGraph().edges());
        ImmutableGraph<Integer> tree = ImmutableGraph.copyOf(buildTree());
        System.out.println("tree " + tree + " tree traverse " + Lists.newArrayList(Traverser.forTree((Integer n) -> n < 8 ? Arrays.asList(2 * n, 2 * n + 1) : Collections.<Integer>emptyList()).breadthFirst(1)));
    }

    static Graph<Integer> buildTree() {
        MutableGraph<Integer> g = GraphBuilder.undirected().nodeOrder(ElementOrder.<Integer>natural()).build();
        g.putEdge(1, 2);
        g.putEdge(1, 3);
        g.putEdge(3, 4);
        return g;
    }

    static String shortest(ValueGraph<String, Integer> g, String from, String to) {
        Map<String, Integer> dist = new HashMap<>();
        Map<String, String> prev = new HashMap<>();
        PriorityQueue<String> q = new PriorityQueue<>(Comparator.comparing((String n) -> dist.get(n)).thenComparing(n -> n));
        dist.put(from, 0);
        q.add(from);
        while (!q.isEmpty()) {
            String n = q.poll();
            for (String m : new TreeSet<>(g.adjacentNodes(n))) {
                int d = dist.get(n) + g.edgeValue(n, m).get();
                if (d < dist.getOrDefault(m, Integer.MAX_VALUE)) {
                    q.remove(m);
                    dist.put(m, d);
                    prev.put(m, n);
                    q.add(m);
                }
            }
        }
        LinkedList<String> path = new LinkedList<>();
        for (String n = to; n != null; n = prev.get(n)) {
            path.addFirst(n);
        }
        return path + " cost " + dist.get(to);
    }

    static void io() throws Exception {
        File dir = Files.createTempDir();
        try {
            File f = new File(dir, "notes.txt");
            Files.asCharSink(f, StandardCharsets.UTF_8).writeLines(Arrays.asList("alpha", "beta", "gamma delta"));
            Files.asCharSink(f, StandardCharsets.UTF_8, FileWriteMode.APPEND).write("epsilon\n");
            CharSource src = Files.asCharSource(f, StandardCharsets.UTF_8);
            System.out.println("lines " + src.readLines() + " first " + src.readFirstLine() + " length " + src.length() + " words " + src.readLines(new LineProcessor<Integer>() {
                int words;

                public boolean processLine(String line) {
                    words += Splitter.on(' ').splitToList(line).size();
                    return true;
                }

                public Integer getResult() {
                    return words;
                }
            }));
            ByteSource bytes = Files.asByteSource(f);
            System.out.println("size " + bytes.size() + " sha256 " + bytes.hash(com.google.common.hash.Hashing.sha256()).toString().substring(0, 16) + " slice " + new String(bytes.slice(6, 4).read(), StandardCharsets.UTF_8)
                    + " contentEquals " + bytes.contentEquals(ByteSource.wrap(Files.toByteArray(f))) + " ext " + Files.getFileExtension(f.getName()) + " base " + Files.getNameWithoutExtension("a/b.tar.gz")
                    + " simplify " + Files.simplifyPath("a/./b/../c//d/"));
            File copy = new File(dir, "sub/copy.txt");
            Files.createParentDirs(copy);
            Files.copy(f, copy);
            Files.move(copy, new File(dir, "sub/moved.txt"));
            Files.touch(new File(dir, "sub/empty"));
            List<String> tree = new ArrayList<>();
            for (File x : Files.fileTraverser().depthFirstPreOrder(dir)) {
                tree.add(dir.toPath().relativize(x.toPath()).toString() + (x.isDirectory() ? "/" : ""));
            }
            Collections.sort(tree);
            System.out.println("tree " + tree + " equal " + Files.equal(f, new File(dir, "sub/moved.txt")));
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            long copied = ByteStreams.copy(new ByteArrayInputStream(new byte[10000]), out);
            byte[] limited = ByteStreams.toByteArray(ByteStreams.limit(new ByteArrayInputStream("0123456789".getBytes(StandardCharsets.US_ASCII)), 4));
            ByteArrayDataOutput dout = ByteStreams.newDataOutput();
            dout.writeInt(0xCAFEBABE);
            dout.writeUTF("héllo");
            dout.writeLong(-2);
            ByteArrayDataInput din = ByteStreams.newDataInput(dout.toByteArray());
            System.out.println("copied " + copied + " limited " + new String(limited, StandardCharsets.US_ASCII) + " data " + Integer.toHexString(din.readInt()) + " " + din.readUTF() + " " + din.readLong()
                    + " chars " + CharStreams.toString(new StringReader("read all")) + " lines " + CharStreams.readLines(new StringReader("x\r\ny\nz")));
            CountingOutputStream counting = new CountingOutputStream(ByteStreams.nullOutputStream());
            counting.write(new byte[123]);
            System.out.println("counted " + counting.getCount() + " closer " + closer(dir));
        } finally {
            MoreFiles.deleteRecursively(dir.toPath(), RecursiveDeleteOption.ALLOW_INSECURE);
        }
        System.out.println("deleted " + !dir.exists());
    }

    static String closer(File dir) throws IOException {
        Closer closer = Closer.create();
        StringBuilder log = new StringBuilder();
        try {
            closer.register(() -> log.append("c1 "));
            closer.register(() -> {
                log.append("c2 ");
                throw new IOException("c2 failed");
            });
            Reader r = closer.register(new FileReader(new File(dir, "notes.txt")));
            log.append((char) r.read()).append(' ');
            throw new IllegalStateException("body");
        } catch (Throwable t) {
            try {
                throw closer.rethrow(t);
            } catch (IllegalStateException e) {
                log.append("rethrown ").append(e.getMessage()).append(' ');
            }
        } finally {
            try {
                closer.close();
            } catch (IOException e) {
                log.append("close threw");
            }
        }
        return log.toString().trim();
    }

    static void textUtilities() {
        Escaper html = HtmlEscapers.htmlEscaper();
        System.out.println("html " + html.escape("<a href=\"x?a=1&b='2'\">T&C</a>") + " url form " + UrlEscapers.urlFormParameterEscaper().escape("a b&c=d/é")
                + " path " + UrlEscapers.urlPathSegmentEscaper().escape("a b/c?d") + " fragment " + UrlEscapers.urlFragmentEscaper().escape("x y#z"));
        System.out.println("matcher " + CharMatcher.digit().retainFrom("a1b22c333") + " " + CharMatcher.whitespace().trimAndCollapseFrom("  lots   of\t space  ", ' ')
                + " " + CharMatcher.anyOf("aeiou").replaceFrom("education", '*') + " " + CharMatcher.inRange('a', 'f').or(CharMatcher.is('z')).countIn("abcxyz")
                + " " + CharMatcher.javaIsoControl().removeFrom("a\u0000b\u0007c") + " " + CharMatcher.ascii().negate().indexIn("abcé") + " " + CharMatcher.breakingWhitespace().matchesAllOf(" \t\n"));
        System.out.println("case " + CaseFormat.UPPER_UNDERSCORE.to(CaseFormat.LOWER_CAMEL, "MAX_RETRY_COUNT") + " " + CaseFormat.LOWER_HYPHEN.converterTo(CaseFormat.UPPER_CAMEL).convert("http-server-name")
                + " " + Ascii.toUpperCase("mixé") + " " + Ascii.truncate("a long sentence here", 10, "...") + " " + Strings.commonPrefix("interview", "internet") + " " + Strings.commonSuffix("running", "jumping")
                + " " + Strings.repeat("ab", 3) + " " + Strings.padStart("7", 3, '0') + " " + Strings.lenientFormat("%s of %s", 1) + " " + Utf8.encodedLength("héllo€"));
        System.out.println("host " + HostAndPort.fromString("[::1]:8080").getHost() + " " + HostAndPort.fromString("example.com").withDefaultPort(80) + " media "
                + MediaType.parse("text/html; charset=UTF-8").withoutParameters() + " " + MediaType.JSON_UTF_8.charset().get() + " " + MediaType.parse("IMAGE/PNG").is(MediaType.ANY_IMAGE_TYPE));
        Splitter.MapSplitter ms = Splitter.on(';').omitEmptyStrings().trimResults().withKeyValueSeparator('=');
        System.out.println("map split " + ms.split("a=1; b=2 ;;c=3") + " fixed " + Splitter.fixedLength(3).splitToList("abcdefgh") + " limit " + Splitter.on(',').limit(2).splitToList("a,b,c,d")
                + " joiner " + Joiner.on(", ").skipNulls().join(Arrays.asList("x", null, "y")) + " " + Joiner.on('&').withKeyValueSeparator("=").useForNull("-").join(ImmutableMap.of("k", "v", "n", "")));
        Interner<String> interner = Interners.newWeakInterner();
        String a = interner.intern(new String("shared"));
        String b = interner.intern(new String("shared"));
        Striped<Lock> striped = Striped.lock(8);
        Lock l1 = striped.get("key-1");
        Lock l2 = striped.get("key-1");
        l1.lock();
        try {
            System.out.println("interned same " + (a == b) + " striped same " + (l1 == l2) + " stripes " + striped.size());
        } finally {
            l1.unlock();
        }
        Throwable t = new RuntimeException("top", new IOException("mid", new IllegalArgumentException("root")));
        System.out.println("root " + Throwables.getRootCause(t) + " chain " + Throwables.getCausalChain(t).stream().map(x -> x.getClass().getSimpleName()).collect(Collectors.toList())
                + " trace starts " + Throwables.getStackTraceAsString(t).split("\n")[0] + " causeAs " + Throwables.getCauseAs(t, IOException.class).getMessage());
        System.out.println("primitives " + Ints.tryParse("12x") + " " + Longs.tryParse("-99") + " " + Doubles.tryParse("1e3") + " " + Ints.join("|", 1, 2, 3) + " " + Chars.asList('a', 'b')
                + " " + Bytes.indexOf(new byte[] {1, 2, 3, 2, 3}, new byte[] {2, 3}) + " " + UnsignedBytes.toString((byte) -1) + " " + Shorts.checkedCast(300) + " " + Ints.saturatedCast(1L << 40)
                + " " + Booleans.countTrue(true, false, true) + " " + Floats.max(1.5f, -2f, 9f) + " " + Arrays.toString(Ints.ensureCapacity(new int[] {1}, 3, 1)) + " " + Ints.lexicographicalComparator().compare(new int[] {1, 2}, new int[] {1, 3})
                + " " + UnsignedInts.divide(-1, 2) + " " + UnsignedLong.valueOf("18446744073709551615").dividedBy(UnsignedLong.valueOf(3)) + " " + Primitives.wrap(double.class).getSimpleName());
        System.out.println("streams " + Streams.zip(java.util.stream.Stream.of("a", "b", "c"), java.util.stream.Stream.of(1, 2), (s, i) -> s + i).collect(Collectors.toList())
                + " " + Streams.mapWithIndex(java.util.stream.Stream.of("x", "y"), (s, i) -> i + ":" + s).collect(Collectors.toList()) + " " + Streams.findLast(java.util.stream.Stream.of(1, 2, 3)).get()
                + " " + Streams.stream(java.util.Optional.of(5)).count() + " comparators " + Comparators.isInOrder(Arrays.asList(1, 2, 2, 5), Comparator.naturalOrder())
                + " " + Comparators.isInStrictOrder(Arrays.asList(1, 2, 2), Comparator.naturalOrder()) + " " + java.util.stream.Stream.of(5, 1, 4, 2, 3).collect(Comparators.least(2, Comparator.naturalOrder())));
    }

    static void concurrency() throws Exception {
        ListeningExecutorService pool = MoreExecutors.listeningDecorator(Executors.newFixedThreadPool(2));
        ListenableFuture<Integer> a = pool.submit(() -> 20);
        ListenableFuture<Integer> b = pool.submit(() -> 22);
        ListenableFuture<Integer> sum = Futures.whenAllSucceed(a, b).call(() -> Futures.getDone(a) + Futures.getDone(b), MoreExecutors.directExecutor());
        ListenableFuture<String> failing = pool.submit(() -> {
            throw new IllegalStateException("no data");
        });
        ListenableFuture<String> fallback = Futures.catching(failing, IllegalStateException.class, e -> "fallback for " + e.getMessage(), MoreExecutors.directExecutor());
        ListenableFuture<List<Integer>> successful = Futures.successfulAsList(a, Futures.immediateFailedFuture(new Exception("x")), b);
        System.out.println("sum " + sum.get() + " " + fallback.get() + " successful " + successful.get() + " transformAsync "
                + Futures.transformAsync(a, x -> pool.submit(() -> x * 3), MoreExecutors.directExecutor()).get());
        ClosingFuture<String> closing = ClosingFuture.submit(closer -> {
            StringReader r = closer.eventuallyClose(new StringReader("closing text"), MoreExecutors.directExecutor());
            return CharStreams.toString(r);
        }, pool).transform((closer, s) -> s.toUpperCase(), MoreExecutors.directExecutor());
        System.out.println("closing future " + closing.finishToFuture().get());
        AtomicLongMap<String> counts = AtomicLongMap.create();
        List<Future<?>> fs = new ArrayList<>();
        for (int i = 0; i < 4; i++) {
            fs.add(pool.submit(() -> {
                for (int k = 0; k < 500; k++) {
                    counts.incrementAndGet(k % 2 == 0 ? "even" : "odd");
                }
            }));
        }
        for (Future<?> f : fs) {
            f.get();
        }
        System.out.println("counts " + new TreeMap<>(counts.asMap()) + " sum " + counts.sum() + " uninterruptibly " + Uninterruptibles.getUninterruptibly(a)
                + " striped futures done " + Futures.allAsList(a, b).isDone() + " shutdown " + MoreExecutors.shutdownAndAwaitTermination(pool, 30, TimeUnit.SECONDS));
        Service svc = new AbstractIdleService() {
            protected void startUp() {
            }

            protected void shutDown() {
            }

            protected String serviceName() {
                return "Idle";
            }
        };
        svc.startAsync().awaitRunning();
        String running = svc.state().toString();
        svc.stopAsync().awaitTerminated();
        System.out.println("service " + svc + " was " + running);
    }

    public static void main(String[] args) throws Exception {
        reflection();
        graphs();
        io();
        textUtilities();
        concurrency();
    }
}
