/** Inheritance and virtual calls: overriding, super calls, fields hiding, constructors, casts, Object methods. */
public class Main {
    static abstract class Animal {
        static int created;
        protected final String name;
        String kind = "animal";

        Animal(String name) {
            this.name = name;
            created++;
            describeInConstructor = describe();     // a virtual call before the subclass constructor ran
        }

        String describeInConstructor;

        abstract String sound();

        String describe() {
            return name + " says " + sound();
        }

        static String category() {
            return "Animal";
        }

        public String toString() {
            return getClass().getSimpleName() + "(" + name + ")";
        }
    }

    static class Dog extends Animal {
        String kind = "dog";                      // hides Animal.kind
        private String trick = "sit";

        Dog(String name) {
            super(name);
        }

        String sound() {
            return "woof";
        }

        String describe() {
            return super.describe() + " and does " + trick;
        }

        static String category() {
            return "Dog";
        }

        String privateCall() {
            return secret();
        }

        private String secret() {
            return "dog secret";
        }
    }

    static class Puppy extends Dog {
        Puppy(String name) {
            super(name + " jr");
        }

        String sound() {
            return "yip";
        }

        private String secret() {                  // does not override Dog's private method
            return "puppy secret";
        }
    }

    static final class Cat extends Animal {
        Cat() {
            this("cat");
        }

        Cat(String name) {
            super(name);
        }

        String sound() {
            return "meow";
        }

        public boolean equals(Object o) {
            return o instanceof Cat && ((Cat) o).name.equals(name);
        }

        public int hashCode() {
            return name.hashCode();
        }
    }

    static class Base {
        int calls;

        int compute(int x) {
            calls++;
            return x + 1;
        }

        int compute(long x) {
            return (int) x + 1000;
        }

        int compute(Object x) {
            return -1;
        }

        int twice(int x) {
            return compute(compute(x));
        }
    }

    static class Derived extends Base {
        int compute(int x) {
            calls++;
            return x * 2;
        }
    }

    static class Outer {
        private int secret = 5;

        class Inner {
            int reveal() {
                return secret * 2;
            }
        }

        static class Nested {
            int value() {
                return 3;
            }
        }
    }

    public static void main(String[] args) {
        Animal[] zoo = { new Dog("rex"), new Cat(), new Puppy("bo"), new Cat("tom") };
        for (Animal a : zoo) {
            System.out.println("virtual: " + a + " " + a.describe() + " | in constructor: " + a.describeInConstructor + " | kind " + a.kind);
        }
        Dog d = (Dog) zoo[2];
        System.out.println("hidden field: " + d.kind + " " + ((Animal) d).kind + " static " + Animal.category() + " " + Dog.category() + " created " + Animal.created);
        System.out.println("private not virtual: " + d.privateCall());
        System.out.println("overloads: " + new Base().compute(1) + " " + new Base().compute(1L) + " " + new Base().compute("s") + " " + new Base().compute((Object) 1));
        Base b = new Derived();
        System.out.println("override in callee: " + b.twice(3) + " calls " + b.calls + " base " + new Base().twice(3));
        try {
            Object o = zoo[1];
            Dog wrong = (Dog) o;
            System.out.println("bad cast: no exception " + wrong);
        } catch (ClassCastException e) {
            System.out.println("bad cast: ClassCastException");
        }
        System.out.println("instanceof: " + (zoo[2] instanceof Dog) + " " + (zoo[0] instanceof Puppy) + " " + (null instanceof Object));
        System.out.println("equals hashCode: " + zoo[1].equals(new Cat()) + " " + zoo[1].equals(zoo[3]) + " " + (zoo[1].hashCode() == new Cat().hashCode()) + " " + zoo[0].equals(zoo[0]) + " " + zoo[0].equals(new Dog("rex")));
        System.out.println("getClass: " + zoo[2].getClass().getName() + " super " + zoo[2].getClass().getSuperclass().getName() + " " + (zoo[0].getClass() == Dog.class));
        Outer outer = new Outer();
        Outer.Inner inner = outer.new Inner();
        System.out.println("inner classes: " + inner.reveal() + " " + new Outer.Nested().value());
        Object plain = new Object();
        String text = plain.toString();
        System.out.println("Object.toString form: " + text.startsWith("java.lang.Object@") + " " + text.substring(17).equals(Integer.toHexString(plain.hashCode())));
        long sum = 0;
        for (int i = 0; i < 100000; i++) {
            sum += zoo[i & 3].sound().length();
        }
        System.out.println("megamorphic loop: " + sum);
    }
}
