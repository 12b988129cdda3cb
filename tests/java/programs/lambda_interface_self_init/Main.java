import java.util.function.IntPredicate;
import java.util.function.Supplier;

// Lambdas that implement an interface, made by the interface's own static initialiser: each lambda
// class names the interface, which is still being initialised and whose constant pool already holds
// linked entries (those of the calls the initialiser has made so far).
public class Main {
    interface Rule {
        boolean test(int x);

        default Rule and(Rule other) { return x -> test(x) && other.test(x); }
        default String describe(int x) { return x + (test(x) ? " passes" : " fails"); }

        static Rule of(IntPredicate p) { return p::test; }
        static Rule above(int n) { return of(x -> x > n); }
        static Rule even() { return x -> (x & 1) == 0; }

        Rule POSITIVE = above(0);
        Rule SMALL_EVEN = even().and(of(x -> x < 10));
        Supplier<Rule> LATER = () -> above(100).and(even());
    }

    interface Counter {
        int next();

        static Counter from(int start) {
            int[] n = {start};
            return () -> n[0]++;
        }

        Counter FIRST = from(1);
        Counter SECOND = from(FIRST.next() * 10);
    }

    public static void main(String[] args) {
        for (int x : new int[]{-4, 0, 3, 8, 12, 102}) {
            System.out.println(Rule.POSITIVE.describe(x) + " / " + Rule.SMALL_EVEN.describe(x) + " / " + Rule.LATER.get().describe(x));
        }
        System.out.println(Counter.FIRST.next() + " " + Counter.SECOND.next() + " " + Counter.SECOND.next() + " " + Counter.from(-1).next());
    }
}
