import javax.realtime.HeapMemory;
import javax.realtime.IllegalAssignmentError;
import javax.realtime.ImmortalMemory;
import javax.realtime.InaccessibleAreaException;
import javax.realtime.LTMemory;
import javax.realtime.MemoryAccessError;
import javax.realtime.MemoryArea;
import javax.realtime.NoHeapRealtimeThread;
import javax.realtime.PriorityParameters;
import javax.realtime.RealtimeThread;
import javax.realtime.ScopedCycleException;
import javax.realtime.ScopedMemory;
import javax.realtime.SizeEstimator;
import javax.realtime.ThrowBoundaryError;
import javax.realtime.VTMemory;

/**
 * VM-specific: immortal and scoped memory with sizes from the launcher's options: allocation in
 * immortal memory, scopes entered, nested, shared by two threads and emptied when the last thread
 * leaves (10,000 cycles leave the backing store as it was), the assignment rules, the single parent
 * rule, executeInArea, portals, exceptions leaving a scope, and a no-heap thread refused a heap
 * reference.
 */
public class Main {
    static Object staticField;
    static Object heapObject = new Object();
    static Holder immortalHolder;
    static String line;
    static String[] noHeapResult;
    static String internedByHeap;
    static NoHeapRealtimeThread noHeapThread;

    static final class Holder {
        Object ref;
    }

    static void print(String s) {
        System.out.println(s);
    }

    public static void main(String[] args) throws Exception {
        immortal();
        final LTMemory scope = new LTMemory(64 * 1024);
        enterAndNest(scope);
        assignments(scope);
        cycles();
        sharing();
        singleParent();
        executeInArea(scope);
        portalAndBoundary();
        sizes();
        noHeap();
    }

    static void immortal() {
        ImmortalMemory im = ImmortalMemory.instance();
        print("immortal size: " + im.size());
        long before = im.memoryConsumed();
        im.enter(new Runnable() {
            public void run() {
                immortalHolder = new Holder();
            }
        });
        print("immortal object in immortal memory: " + (MemoryArea.getMemoryArea(immortalHolder) == im)
                + ", consumed grew: " + (im.memoryConsumed() > before));
    }

    static void enterAndNest(final LTMemory scope) {
        print("scope size: " + scope.size() + ", consumed before enter: " + scope.memoryConsumed()
                + ", references: " + scope.getReferenceCount());
        final LTMemory inner = new LTMemory(16 * 1024);
        scope.enter(new Runnable() {
            public void run() {
                Object o = new Object();
                print("inside: allocation in the scope " + (MemoryArea.getMemoryArea(o) == scope)
                        + ", current area " + (RealtimeThread.getCurrentMemoryArea() == scope)
                        + ", references " + scope.getReferenceCount() + ", consumed > 0 " + (scope.memoryConsumed() > 0));
                final Holder outerHolder = new Holder();
                inner.enter(new Runnable() {
                    public void run() {
                        Holder h = new Holder();
                        h.ref = outerHolder;   // inner to outer: allowed
                        print("nested: inner object in inner " + (MemoryArea.getMemoryArea(h) == inner)
                                + ", depth " + RealtimeThread.getMemoryAreaStackDepth() + ", inner -> outer stored");
                        try {
                            outerHolder.ref = h;
                            print("outer -> inner: stored");
                        } catch (IllegalAssignmentError e) {
                            print("outer -> inner: IllegalAssignmentError");
                        }
                    }
                });
                print("after inner left: inner consumed " + inner.memoryConsumed() + ", references " + inner.getReferenceCount());
            }
        });
        print("after leaving: consumed " + scope.memoryConsumed() + ", references " + scope.getReferenceCount()
                + ", current area heap " + (RealtimeThread.getCurrentMemoryArea() == HeapMemory.instance()));
    }

    static void assignments(final LTMemory scope) {
        final Holder heapHolder = new Holder();
        scope.enter(new Runnable() {
            public void run() {
                final Object scoped = new Object();
                String[] names = {"static field", "heap object field", "immortal object field", "heap array element",
                    "immortal object via executeInArea"};
                final Object[] heapArray = (Object[]) HeapMemory.instance().newArray(Object.class, 1);
                for (int i = 0; i < names.length; i++) {
                    String outcome;
                    try {
                        switch (i) {
                            case 0: staticField = scoped; break;
                            case 1: heapHolder.ref = scoped; break;
                            case 2: immortalHolder.ref = scoped; break;
                            case 3: heapArray[0] = scoped; break;
                            default:
                                ImmortalMemory.instance().executeInArea(new Runnable() {
                                    public void run() {
                                        immortalHolder.ref = scoped;
                                    }
                                });
                        }
                        outcome = "stored";
                    } catch (IllegalAssignmentError e) {
                        outcome = "IllegalAssignmentError";
                    }
                    print("scoped reference into " + names[i] + ": " + outcome);
                }
                Holder local = new Holder();
                local.ref = heapObject;
                print("scoped object -> heap object: stored " + (local.ref == heapObject));
            }
        });
        print("fields unchanged: " + (staticField == null) + " " + (heapHolder.ref == null) + " " + (immortalHolder.ref == null));
    }

    static void cycles() {
        final VTMemory scope = new VTMemory(8 * 1024);
        final Runnable work = new Runnable() {
            public void run() {
                for (int i = 0; i < 4; i++) {
                    new int[8].hashCode();
                }
            }
        };
        scope.enter(work);
        long after1 = largestScopeAvailable();
        int failures = 0;
        for (int i = 0; i < 10000; i++) {
            scope.enter(work);
            if (scope.getReferenceCount() != 0 || scope.memoryConsumed() != 0) {
                failures++;
            }
        }
        long after10000 = largestScopeAvailable();
        print("10000 enter/leave cycles: leftovers " + failures + ", backing store as before " + (after1 == after10000)
                + ", whole backing store free " + (after10000 >= 4L * 1024 * 1024 - 64));
    }

    /** The largest scope that can still be entered, in steps of 64 bytes (a scope takes its store on entry). */
    static long largestScopeAvailable() {
        long low = 0;
        long high = 8L * 1024 * 1024;
        while (high - low > 64) {
            long mid = (low + high) / 2;
            if (canEnter(mid)) {
                low = mid;
            } else {
                high = mid;
            }
        }
        return low;
    }

    static boolean canEnter(long size) {
        try {
            new LTMemory(size).enter(new Runnable() {
                public void run() {
                }
            });
            return true;
        } catch (OutOfMemoryError e) {
            return false;
        }
    }

    /**
     * A thread that enters the scopes one inside the other and stays in the innermost until
     * released; started, and in it, when this returns.
     */
    static class Occupant extends RealtimeThread {
        final ScopedMemory[] scopes;
        private boolean inside;
        private boolean released;

        Occupant(ScopedMemory... scopes) {
            super(new PriorityParameters(12));
            this.scopes = scopes;
            start();
            synchronized (this) {
                while (!inside) {
                    try {
                        wait();
                    } catch (InterruptedException e) {
                        return;
                    }
                }
            }
        }

        public void run() {
            enter(0);
        }

        private void enter(final int i) {
            if (i == scopes.length) {
                synchronized (this) {
                    inside = true;
                    notifyAll();
                    while (!released) {
                        try {
                            wait();
                        } catch (InterruptedException e) {
                            return;
                        }
                    }
                }
                return;
            }
            scopes[i].enter(new Runnable() {
                public void run() {
                    enter(i + 1);
                }
            });
        }

        /** Lets the thread leave its scopes and waits until it has ended. */
        void release() throws InterruptedException {
            synchronized (this) {
                released = true;
                notifyAll();
            }
            join();
        }
    }

    static void sharing() throws Exception {
        final LTMemory shared = new LTMemory(32 * 1024);
        Occupant other = new Occupant(shared);
        shared.enter(new Runnable() {
            public void run() {
                shared.setPortal(new Holder());
                print("shared by two threads: references " + shared.getReferenceCount());
            }
        });
        print("first thread left: references " + shared.getReferenceCount() + ", portal kept "
                + (shared.getPortal() != null) + ", consumed > 0 " + (shared.memoryConsumed() > 0));
        other.release();
        print("last thread left: references " + shared.getReferenceCount() + ", portal " + shared.getPortal()
                + ", consumed " + shared.memoryConsumed());
    }

    static void singleParent() {
        final LTMemory a = new LTMemory(4096);
        final LTMemory b = new LTMemory(4096);
        a.enter(new Runnable() {
            public void run() {
                b.enter(new Runnable() {
                    public void run() {
                        try {
                            a.enter(new Runnable() {
                                public void run() {
                                }
                            });
                            line = "entered";
                        } catch (ScopedCycleException e) {
                            line = "ScopedCycleException";
                        }
                        print("re-entering the parent from its child: " + line);
                    }
                });
            }
        });
        siblings();
    }

    /** Enters child from inside scope b (line) while another thread keeps it in use from inside a. */
    static void enterChildFrom(final LTMemory b, final LTMemory child) {
        b.enter(new Runnable() {
            public void run() {
                try {
                    child.enter(new Runnable() {
                        public void run() {
                        }
                    });
                    line = "entered";
                } catch (ScopedCycleException e) {
                    line = "ScopedCycleException";
                }
            }
        });
    }

    /**
     * A scope in use has one parent: a second thread entering it from a sibling of that parent is
     * refused; once no thread is in it, it may be entered from anywhere.
     */
    static void siblings() {
        final LTMemory a = new LTMemory(4096);
        final LTMemory b = new LTMemory(4096);
        final LTMemory child = new LTMemory(4096);
        Occupant holder = new Occupant(a, child);
        enterChildFrom(b, child);
        print("entering a scope in use from a sibling of its parent: " + line + ", references "
                + child.getReferenceCount());
        try {
            holder.release();
        } catch (InterruptedException e) {
            print("interrupted");
            return;
        }
        enterChildFrom(b, child);
        print("entering it from the sibling once unused: " + line + ", references " + child.getReferenceCount());
    }

    static void executeInArea(final LTMemory scope) {
        ImmortalMemory.instance().executeInArea(new Runnable() {
            public void run() {
                print("executeInArea immortal: allocation in immortal "
                        + (MemoryArea.getMemoryArea(new Object()) == ImmortalMemory.instance()));
            }
        });
        try {
            scope.executeInArea(new Runnable() {
                public void run() {
                }
            });
            print("executeInArea of a scope not entered: ran");
        } catch (InaccessibleAreaException e) {
            print("executeInArea of a scope not entered: InaccessibleAreaException");
        }
        try {
            scope.newArray(int.class, 3);
            print("newArray in a scope not entered: made");
        } catch (InaccessibleAreaException e) {
            print("newArray in a scope not entered: InaccessibleAreaException");
        }
        scope.enter(new Runnable() {
            public void run() {
                HeapMemory.instance().executeInArea(new Runnable() {
                    public void run() {
                        Object inHeap = new Object();
                        Object inScope = scope.newArray(long.class, 2);
                        print("inside the scope, heap executeInArea: " + (MemoryArea.getMemoryArea(inHeap) == HeapMemory.instance())
                                + ", scope newArray: " + (MemoryArea.getMemoryArea(inScope) == scope));
                    }
                });
            }
        });
    }

    static void portalAndBoundary() {
        final LTMemory scope = new LTMemory(8192);
        scope.enter(new Runnable() {
            public void run() {
                try {
                    scope.setPortal(heapObject);
                    print("heap object as portal: set");
                } catch (IllegalAssignmentError e) {
                    print("heap object as portal: IllegalAssignmentError");
                }
            }
        });
        try {
            scope.enter(new Runnable() {
                public void run() {
                    throw new IllegalStateException("made in the scope");
                }
            });
        } catch (ThrowBoundaryError e) {
            print("exception leaving its scope: ThrowBoundaryError " + e.getMessage());
        } catch (IllegalStateException e) {
            print("exception leaving its scope: escaped");
        }
        final IllegalStateException outer = new IllegalStateException("made outside");
        try {
            scope.enter(new Runnable() {
                public void run() {
                    throw outer;
                }
            });
        } catch (IllegalStateException e) {
            print("exception made outside: passes " + (e == outer));
        }
    }

    static void sizes() {
        SizeEstimator s = new SizeEstimator();
        s.reserve(Holder.class, 10);
        s.reserveArray(100, int.class);
        s.reserveArray(2);
        long estimate = s.getEstimate();
        final LTMemory exact = new LTMemory(s);
        final boolean[] fits = new boolean[1];
        exact.enter(new Runnable() {
            public void run() {
                for (int i = 0; i < 10; i++) {
                    new Holder();
                }
                Object a = new int[100];
                Object b = new Object[2];
                fits[0] = a != null && b != null;
            }
        });
        print("SizeEstimator: estimate is blocks " + (estimate % 32 == 0) + ", the estimated objects fit " + fits[0]
                + ", scope size " + (exact.size() == estimate));
        try {
            exact.enter(new Runnable() {
                public void run() {
                    for (int i = 0; i < 11; i++) {
                        new Holder();
                    }
                    new int[100].hashCode();
                    new Object[2].hashCode();
                    new int[100].hashCode();
                }
            });
            print("beyond the estimate: allocated");
        } catch (OutOfMemoryError e) {
            print("beyond the estimate: OutOfMemoryError");
        }
    }

    static void noHeap() throws Exception {
        try {
            new NoHeapRealtimeThread(new PriorityParameters(20), HeapMemory.instance());
            print("no-heap thread in heap memory: made");
        } catch (IllegalArgumentException e) {
            print("no-heap thread in heap memory: IllegalArgumentException");
        }
        // Heap strings fill the intern table (and make it grow) before the no-heap thread interns.
        for (int i = 0; i < 1000; i++) {
            new StringBuilder("heap text ").append(i).toString().intern();
        }
        internedByHeap = new StringBuilder("shared ").append("text").toString().intern();
        final ImmortalMemory im = ImmortalMemory.instance();
        im.enter(new Runnable() {
            public void run() {
                noHeapResult = new String[4];
                noHeapThread = new NoHeapRealtimeThread(new PriorityParameters(20), im) {
                    public void run() {
                        String[] result = noHeapResult;
                        result[0] = immortalHolder != null ? "immortal reference loaded" : "none";
                        try {
                            Object o = heapObject;
                            result[1] = "heap reference loaded " + (o != null);
                        } catch (MemoryAccessError e) {
                            result[1] = "MemoryAccessError";
                        }
                        String literal = "shared text";
                        result[2] = "literal is the heap's interned string " + (literal == internedByHeap)
                                + " " + (literal.intern() == literal);
                        String made = new StringBuilder("heap text ").append("999").toString();
                        String fresh = new StringBuilder("no-heap ").append("text").toString();
                        result[3] = "intern of a heap text " + (made.intern() != made && made.intern().equals(made))
                                + ", of a new text " + (fresh.intern() == fresh);
                    }
                };
            }
        });
        noHeapThread.start();
        noHeapThread.join();
        String[] result = noHeapResult;
        print("no-heap thread: " + result[0] + ", " + result[1]);
        print("no-heap thread: " + result[2] + "; " + result[3]);
        print("heap thread: the no-heap thread's interned text " + ("no-heap text" == new StringBuilder("no-heap ")
                .append("text").toString().intern()));
    }
}
