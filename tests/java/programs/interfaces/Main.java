import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;

/** Interfaces: default and static methods, diamond resolution, abstract classes, iteration protocols. */
public class Main {
    interface Shape {
        double area();

        default String describe() {
            return name() + " with area " + area();
        }

        default String name() {
            return "shape";
        }

        static Shape unit() {
            return new Square(1);
        }
    }

    interface Named {
        default String name() {
            return "named";
        }
    }

    interface Polygon extends Shape {
        int sides();

        default String name() {
            return sides() + "-gon";
        }
    }

    static class Square implements Polygon {
        final double side;

        Square(double side) {
            this.side = side;
        }

        public double area() {
            return side * side;
        }

        public int sides() {
            return 4;
        }
    }

    static class Circle implements Shape, Named {
        final double r;

        Circle(double r) {
            this.r = r;
        }

        public double area() {
            return 3 * r * r;
        }

        public String name() {                          // both interfaces give one: must choose
            return "circle(" + Shape.super.name() + "/" + Named.super.name() + ")";
        }
    }

    static class Triangle extends Square {
        Triangle() {
            super(2);
        }

        public int sides() {
            return 3;
        }

        public double area() {
            return super.area() / 2;
        }
    }

    interface Counter {
        int next();
    }

    static final class Range implements Iterable<Integer> {
        final int from;
        final int to;

        Range(int from, int to) {
            this.from = from;
            this.to = to;
        }

        public Iterator<Integer> iterator() {
            return new Iterator<Integer>() {
                int at = from;

                public boolean hasNext() {
                    return at < to;
                }

                public Integer next() {
                    return at++;
                }
            };
        }
    }

    interface Visitor<R> {
        R visitNumber(int n);

        R visitSum(Node a, Node b);
    }

    interface Node {
        <R> R accept(Visitor<R> v);
    }

    static Node num(final int n) {
        return new Node() {
            public <R> R accept(Visitor<R> v) {
                return v.visitNumber(n);
            }
        };
    }

    static Node sum(final Node a, final Node b) {
        return new Node() {
            public <R> R accept(Visitor<R> v) {
                return v.visitSum(a, b);
            }
        };
    }

    public static void main(String[] args) {
        List<Shape> shapes = new ArrayList<Shape>();
        shapes.add(new Square(3));
        shapes.add(new Circle(2));
        shapes.add(new Triangle());
        shapes.add(Shape.unit());
        for (Shape s : shapes) {
            System.out.println("describe: " + s.describe());
        }
        Shape anonymous = new Shape() {
            public double area() {
                return 0.5;
            }
        };
        System.out.println("anonymous default: " + anonymous.describe() + " instanceof Polygon " + (anonymous instanceof Polygon));
        Object sq = shapes.get(0);
        System.out.println("instanceof: " + (sq instanceof Shape) + " " + (sq instanceof Polygon) + " " + (sq instanceof Named) + " " + (shapes.get(1) instanceof Named));
        final int[] state = { 0 };
        Counter c = new Counter() {
            public int next() {
                return state[0] += 5;
            }
        };
        c.next();
        System.out.println("captured state: " + c.next() + " " + state[0]);
        int total = 0;
        StringBuilder seen = new StringBuilder();
        for (int i : new Range(3, 8)) {
            total += i;
            seen.append(i);
        }
        System.out.println("iterable: " + seen + " total " + total);
        try {
            new Range(0, 1).iterator().remove();
            System.out.println("default Iterator.remove: no exception");
        } catch (UnsupportedOperationException e) {
            System.out.println("default Iterator.remove: UnsupportedOperationException");
        }
        Node expr = sum(num(1), sum(num(2), num(3)));
        int value = expr.accept(new Visitor<Integer>() {
            public Integer visitNumber(int n) {
                return n;
            }

            public Integer visitSum(Node a, Node b) {
                return a.accept(this) + b.accept(this);
            }
        });
        String shown = expr.accept(new Visitor<String>() {
            public String visitNumber(int n) {
                return Integer.toString(n);
            }

            public String visitSum(Node a, Node b) {
                return "(" + a.accept(this) + "+" + b.accept(this) + ")";
            }
        });
        System.out.println("visitor: " + shown + " = " + value);
        Comparable<String> cmp = "m";
        System.out.println("interface call on String: " + cmp.compareTo("a") + " " + ((CharSequence) "chars").length() + " " + ((CharSequence) new StringBuilder("sb")).charAt(1));
    }
}
