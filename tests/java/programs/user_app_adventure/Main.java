import java.util.*;

/**
 * A text adventure driven by a fixed command script: rooms and directions as enums with abstract
 * methods, an inventory in EnumMap/EnumSet, commands dispatched by string switch, monsters as inner,
 * local and anonymous classes, a scoring system that meets integer overflow and exact arithmetic, and
 * a save code built from char arithmetic and hashes.
 */
public class Main {
    enum Direction {
        NORTH('n') { Direction opposite() { return SOUTH; } },
        EAST('e') { Direction opposite() { return WEST; } },
        SOUTH('s') { Direction opposite() { return NORTH; } },
        WEST('w') { Direction opposite() { return EAST; } },
        UP('u') { Direction opposite() { return DOWN; } },
        DOWN('d') { Direction opposite() { return UP; } };

        final char key;

        Direction(char key) {
            this.key = key;
        }

        abstract Direction opposite();

        static Direction of(char c) {
            for (Direction d : values()) {
                if (d.key == Character.toLowerCase(c)) {
                    return d;
                }
            }
            throw new IllegalArgumentException("no direction '" + c + "'");
        }
    }

    enum Item { LAMP, KEY, SWORD, ROPE, GOLD, MAP, BREAD }

    enum Room {
        HALL("A draughty hall") {
            @Override
            String describe(Set<Item> carried) {
                return base + (carried.contains(Item.LAMP) ? ", lit by your lamp" : ", dark");
            }
        },
        CELLAR("A damp cellar") {
            @Override
            String describe(Set<Item> carried) {
                return base + " smelling of " + (carried.contains(Item.BREAD) ? "bread" : "mould");
            }
        },
        TOWER("A windy tower"),
        VAULT("The vault") {
            @Override
            boolean locked(Set<Item> carried) {
                return !carried.contains(Item.KEY);
            }
        };

        final String base;

        Room(String base) {
            this.base = base;
        }

        String describe(Set<Item> carried) {
            return base;
        }

        boolean locked(Set<Item> carried) {
            return false;
        }
    }

    interface Scorer {
        int score(int base);

        static Scorer doubling() {
            return new Scorer() {
                @Override
                public int score(int base) {
                    return Math.multiplyExact(base, 2);
                }

                @Override
                public String toString() {
                    return "doubling";
                }
            };
        }

        default Scorer then(Scorer next) {
            Scorer self = this;
            return new Scorer() {
                @Override
                public int score(int base) {
                    return next.score(self.score(base));
                }

                @Override
                public String toString() {
                    return self + "+" + next;
                }
            };
        }
    }

    static final class Pair<A extends Comparable<? super A>, B> implements Comparable<Pair<A, B>> {
        final A first;
        final B second;

        Pair(A first, B second) {
            this.first = first;
            this.second = second;
        }

        @Override
        public int compareTo(Pair<A, B> o) {
            return first.compareTo(o.first);
        }

        @Override
        public boolean equals(Object o) {
            if (!(o instanceof Pair)) {
                return false;
            }
            Pair<?, ?> p = (Pair<?, ?>) o;
            return Objects.equals(first, p.first) && Objects.equals(second, p.second);
        }

        @Override
        public int hashCode() {
            return Objects.hash(first, second);
        }

        @Override
        public String toString() {
            return "(" + first + ", " + second + ")";
        }

        static <T extends Comparable<? super T>> T maxFirst(Collection<? extends Pair<? extends T, ?>> pairs) {
            T best = null;
            for (Pair<? extends T, ?> p : pairs) {
                if (best == null || p.first.compareTo(best) > 0) {
                    best = p.first;
                }
            }
            return best;
        }
    }

    final Map<Room, EnumMap<Direction, Room>> map = new EnumMap<>(Room.class);
    final EnumSet<Item> carried = EnumSet.noneOf(Item.class);
    final EnumMap<Room, EnumSet<Item>> floor = new EnumMap<>(Room.class);
    Room here = Room.HALL;
    int score;
    int moves;

    class Monster {
        final String name;
        int health;

        Monster(String name, int health) {
            this.name = name;
            this.health = health;
        }

        String hit() {
            health -= carried.contains(Item.SWORD) ? 7 : 2;
            moves++;
            return health <= 0 ? name + " is slain" : name + " has " + health + " left";
        }
    }

    void link(Room a, Direction d, Room b) {
        map.computeIfAbsent(a, k -> new EnumMap<>(Direction.class)).put(d, b);
        map.computeIfAbsent(b, k -> new EnumMap<>(Direction.class)).put(d.opposite(), a);
    }

    String command(String line) {
        String[] words = line.trim().split("\\s+", 2);
        String verb = words[0].toLowerCase(Locale.ROOT);
        String arg = words.length > 1 ? words[1] : "";
        switch (verb) {
            case "n":
            case "s":
            case "e":
            case "w":
            case "u":
            case "d":
                return go(Direction.of(verb.charAt(0)));
            case "go":
                return go(Direction.valueOf(arg.toUpperCase(Locale.ROOT)));
            case "take": {
                Item it = Item.valueOf(arg.toUpperCase(Locale.ROOT));
                EnumSet<Item> there = floor.get(here);
                if (there == null || !there.remove(it)) {
                    return "no " + it + " here";
                }
                carried.add(it);
                score += it.ordinal() * 10;
                return "taken " + it;
            }
            case "drop":
                for (Item it : EnumSet.copyOf(carried)) {
                    if (it.name().equalsIgnoreCase(arg)) {
                        carried.remove(it);
                        floor.computeIfAbsent(here, k -> EnumSet.noneOf(Item.class)).add(it);
                        return "dropped " + it;
                    }
                }
                return "you have no " + arg;
            case "inv":
                return "carrying " + carried + " complement " + EnumSet.complementOf(carried) + " range " + EnumSet.range(Item.KEY, Item.GOLD);
            case "look":
                return here + ": " + here.describe(carried) + ", exits " + map.getOrDefault(here, new EnumMap<>(Direction.class)).keySet() + ", floor "
                    + floor.getOrDefault(here, EnumSet.noneOf(Item.class));
            case "fight": {
                Monster m = new Monster(arg.isEmpty() ? "troll" : arg, 12);
                StringBuilder sb = new StringBuilder();
                rounds:
                for (int round = 1; ; round++) {
                    for (int blow = 0; blow < 3; blow++) {
                        String r = m.hit();
                        if (m.health <= 0) {
                            sb.append(r).append(" in round ").append(round);
                            break rounds;
                        }
                        if (blow == 1 && round > 4) {
                            sb.append("you flee");
                            break rounds;
                        }
                    }
                }
                return sb.toString();
            }
            default:
                return "I don't know '" + verb + "'";
        }
    }

    String go(Direction d) {
        EnumMap<Direction, Room> exits = map.get(here);
        Room next = exits == null ? null : exits.get(d);
        if (next == null) {
            return "no way " + d.name().toLowerCase(Locale.ROOT);
        }
        if (next.locked(carried)) {
            return next + " is locked";
        }
        here = next;
        moves++;
        return "you go " + d + " to " + next;
    }

    static String describe(Object o) {
        if (o instanceof Integer) {
            return "int " + o;
        } else if (o instanceof Number) {
            return "number " + o.getClass().getSimpleName();
        } else if (o instanceof CharSequence && ((CharSequence) o).length() == 0) {
            return "empty text";
        } else if (o instanceof CharSequence) {
            return "text " + o;
        } else if (o instanceof Enum<?>) {
            return "enum " + ((Enum<?>) o).getDeclaringClass().getSimpleName() + "." + ((Enum<?>) o).name();
        } else if (o instanceof int[]) {
            return "ints " + Arrays.toString((int[]) o);
        }
        return o == null ? "null" : "other " + o.getClass().getName();
    }

    static String over(Object o) { return "Object"; }
    static String over(long l) { return "long"; }
    static String over(Integer i) { return "Integer"; }
    static String over(int... is) { return "int..."; }
    static String over(double d) { return "double"; }
    static String pick(long a, long b) { return "long,long"; }
    static String pick(Integer a, Object... rest) { return "Integer,varargs" + rest.length; }
    static String box(Object... xs) { return xs == null ? "null array" : xs.length + " args"; }

    static strictfp double strictSum(double a, double b, double c) {
        return a * b + c;
    }

    static void numbers() {
        System.out.println("== numbers ==");
        byte b = 10;
        short s = 20;
        char c = 'A';
        long l = 5;
        System.out.println(over(b) + " " + over(s) + " " + over(c) + " " + over(l) + " " + over(1.5f) + " " + over(Integer.valueOf(3)) + " " + over() + " " + over(1, 2)
            + " " + over("x") + " " + pick(1, 2) + " " + pick(Integer.valueOf(1), 2) + " " + box() + " " + box((Object[]) null) + " " + box((Object) null) + " " + box(1, "a"));
        Integer i1 = 127, i2 = 127, i3 = 128, i4 = 128;
        Long l1 = 127L, l2 = 127L;
        System.out.println("cache " + (i1 == i2) + " " + (i3 == i4) + " " + i3.equals(i4) + " " + (l1 == l2) + " " + (Integer.valueOf(-128) == Integer.valueOf(-128))
            + " " + new Integer(5).equals(5L) + " " + (Character.valueOf('a') == Character.valueOf('a')) + " " + (Boolean.valueOf("TRUE") == Boolean.TRUE));
        char ch = 'x';
        ch += 2;
        ch++;
        int diff = 'z' - 'a';
        char shifted = (char) ('a' + (('w' - 'a' + 5) % 26));
        System.out.println("chars " + ch + " " + diff + " " + shifted + " " + (char) 65 + (int) 'é' + " " + ('a' + 1) + " " + (char) ('a' + 1) + " " + Character.getNumericValue('Z')
            + " " + Character.isLetterOrDigit('_') + " " + Character.toChars(0x1F600).length + " " + "a\uD83D\uDE00b".codePointCount(0, 4) + " " + Character.getName('A'));
        int big = Integer.MAX_VALUE;
        System.out.println("overflow " + (big + 1) + " " + (Integer.MIN_VALUE - 1) + " " + Math.abs(Integer.MIN_VALUE) + " " + (-Integer.MIN_VALUE) + " " + (Long.MAX_VALUE * 2) + " " + (byte) 200
            + " " + (short) 70000 + " " + (int) 3.99e10 + " " + (long) Double.NaN + " " + (int) -0.9 + " " + (char) -1 + 0 + " " + (5 / -2) + " " + (5 % -2) + " " + (-5 >> 1) + " " + (-5 >>> 28) + " " + (1 << 33) + " " + (1L << 65));
        System.out.println("floorMod " + Math.floorMod(-7, 3) + " " + Math.floorMod(7, -3) + " floorDiv " + Math.floorDiv(-7, 3) + " " + Math.floorDiv(-7L, 2L) + " " + (-7 % 3) + " " + (-7 / 3));
        String[] ops = {"addExact", "subtractExact", "multiplyExact", "incrementExact", "negateExact", "toIntExact", "floorMod0"};
        for (String op : ops) {
            try {
                long r;
                switch (op) {
                    case "addExact": r = Math.addExact(Integer.MAX_VALUE, 1); break;
                    case "subtractExact": r = Math.subtractExact(Long.MIN_VALUE, 1L); break;
                    case "multiplyExact": r = Math.multiplyExact(1 << 16, 1 << 16); break;
                    case "incrementExact": r = Math.incrementExact(Integer.MAX_VALUE); break;
                    case "negateExact": r = Math.negateExact(Integer.MIN_VALUE); break;
                    case "toIntExact": r = Math.toIntExact(1L << 31); break;
                    default: r = Math.floorMod(5, 0); break;
                }
                System.out.println(op + " = " + r);
            } catch (ArithmeticException e) {
                System.out.println(op + ": " + e.getMessage());
            }
        }
        double[] ds = {0.1 + 0.2, 1.0 / 0, -1.0 / 0, 0.0 / 0, -0.0, Double.MIN_VALUE, Double.MAX_VALUE, 1e7, 9999999.0, 1e-3, 0.001 - 1e-19, 100.0, 1e21, 123456789.123, 2e-323, (double) (1L << 53) + 1};
        StringBuilder sb = new StringBuilder("doubles");
        for (double d : ds) {
            sb.append(' ').append(d);
        }
        System.out.println(sb);
        float[] fs = {0.1f, 1.0f / 3, 1e10f, Float.MIN_VALUE, Float.MAX_VALUE, 16777217f, 1.0E-5f, 3.4e-39f, 100f};
        sb = new StringBuilder("floats");
        for (float f : fs) {
            sb.append(' ').append(f);
        }
        System.out.println(sb);
        System.out.println("compare " + (0.0 == -0.0) + " " + Double.valueOf(0.0).equals(-0.0) + " " + Double.compare(0.0, -0.0) + " " + (Double.NaN == Double.NaN) + " " + Double.valueOf(Double.NaN).equals(Double.NaN)
            + " " + Math.min(-0.0, 0.0) + " " + Math.max(Float.NaN, 1f) + " " + Double.hashCode(-0.0) + " " + Math.round(-2.5) + " " + Math.round(2.5) + " " + Math.round(0.49999999999999994) + " " + Math.rint(2.5)
            + " " + Math.ceil(-0.5) + " " + strictSum(0.1, 3, 0.7) + " " + Double.toHexString(0.1) + " " + Float.intBitsToFloat(0x7fc00001) + " " + Long.toBinaryString(Double.doubleToLongBits(-2.0)).length());
        System.out.println("parse " + Integer.parseInt("-0") + " " + Integer.parseInt("+42") + " " + Long.parseLong("7fffffffffffffff", 16) + " " + Integer.parseUnsignedInt("4294967295") + " " + Integer.toUnsignedString(-1)
            + " " + Integer.reverse(1) + " " + Integer.bitCount(-1) + " " + Integer.highestOneBit(1000) + " " + Long.numberOfTrailingZeros(0) + " " + Integer.toString(-255, 16) + " " + Integer.decode("0x1F") + " " + Integer.decode("-010")
            + " " + Double.parseDouble("0x1.8p1") + " " + Double.parseDouble("  1e3  ") + " " + Float.parseFloat("1f"));
        String[] bad = {"", "2147483648", "12a", " 1", "0x10"};
        for (String x : bad) {
            try {
                Integer.parseInt(x);
            } catch (NumberFormatException e) {
                System.out.print("[" + e.getMessage() + "]");
            }
        }
        System.out.println();
        System.out.println("hashes " + "Aa".hashCode() + "=" + "BB".hashCode() + " " + Arrays.hashCode(new int[]{1, 2}) + " " + Objects.hash(1, "a", null) + " " + new Pair<>("k", 2).hashCode() + " " + Boolean.hashCode(true)
            + " " + Long.hashCode(-1L) + " " + Character.hashCode('A') + " " + Arrays.asList(1, 2).hashCode() + " " + Collections.singletonMap("a", 1).hashCode() + " " + Direction.NORTH.getClass() + " " + Direction.NORTH.getDeclaringClass());
    }

    public static void main(String[] args) {
        Main g = new Main();
        g.link(Room.HALL, Direction.DOWN, Room.CELLAR);
        g.link(Room.HALL, Direction.UP, Room.TOWER);
        g.link(Room.CELLAR, Direction.EAST, Room.VAULT);
        g.floor.put(Room.HALL, EnumSet.of(Item.LAMP, Item.MAP));
        g.floor.put(Room.TOWER, EnumSet.of(Item.KEY, Item.ROPE));
        g.floor.put(Room.CELLAR, EnumSet.of(Item.SWORD, Item.BREAD));
        g.floor.put(Room.VAULT, EnumSet.allOf(Item.class).clone());
        g.floor.get(Room.VAULT).retainAll(EnumSet.of(Item.GOLD));
        String[] script = {"look", "take lamp", "look", "d", "e", "take sword", "fight goblin", "u", "u", "take key", "take gold", "inv", "d", "d", "e", "look",
            "take gold", "drop lamp", "look", "fight", "go west", "n", "dance", "inv"};
        for (String cmd : script) {
            String out;
            try {
                out = g.command(cmd);
            } catch (IllegalArgumentException e) {
                out = "error: " + e.getMessage();
            }
            System.out.println("> " + cmd + "\n  " + out);
        }
        try {
            g.command("go sideways");
        } catch (IllegalArgumentException e) {
            System.out.println("bad direction: " + e.getMessage());
        }
        System.out.println("score " + g.score + " moves " + g.moves);
        Scorer bonus = Scorer.doubling().then(Scorer.doubling()).then(new Scorer() {
            public int score(int base) {
                return base + 1;
            }

            @Override
            public String toString() {
                return "plus one";
            }
        });
        System.out.println("bonus " + bonus + " -> " + bonus.score(g.score));
        try {
            bonus.score(Integer.MAX_VALUE / 3);
        } catch (ArithmeticException e) {
            System.out.println("bonus overflow: " + e.getMessage());
        }
        class SaveCode {
            String encode(String s) {
                StringBuilder sb = new StringBuilder();
                for (char c : s.toCharArray()) {
                    if (Character.isUpperCase(c)) {
                        sb.append((char) ('A' + (c - 'A' + 13) % 26));
                    } else if (Character.isDigit(c)) {
                        sb.append((char) ('0' + ('9' - c)));
                    } else {
                        sb.append(c);
                    }
                }
                return sb.toString();
            }
        }
        String save = g.here + "-" + g.score + "-" + g.carried;
        String code = new SaveCode().encode(save);
        System.out.println("save " + save + " code " + code + " back " + new SaveCode().encode(code) + " hash " + code.hashCode() + " " + Integer.toHexString(save.hashCode()));
        List<Pair<String, Integer>> pairs = new ArrayList<>();
        for (Room r : Room.values()) {
            pairs.add(new Pair<>(r.name().toLowerCase(Locale.ROOT), r.ordinal()));
        }
        Collections.sort(pairs);
        System.out.println("pairs " + pairs + " max " + Pair.maxFirst(pairs) + " eq " + new Pair<>("a", 1).equals(new Pair<>("a", 1)) + " set " + new HashSet<>(Arrays.asList(new Pair<>("a", 1), new Pair<>("a", 1))).size());
        Object[] things = {42, 42L, "", "hi", Room.VAULT, Direction.UP, new int[]{1}, null, 'c'};
        for (Object o : things) {
            System.out.print(describe(o) + "; ");
        }
        System.out.println();
        System.out.println("enum facts " + Direction.valueOf("EAST").opposite() + " " + Room.VAULT.compareTo(Room.HALL) + " " + Arrays.toString(Direction.values()) + " " + Direction.UP.getClass().getSuperclass().getSimpleName()
            + " " + Room.TOWER.getClass().getSimpleName() + " " + Enum.valueOf(Item.class, "ROPE").ordinal());
        try {
            Item.valueOf("SPOON");
        } catch (IllegalArgumentException e) {
            System.out.println("valueOf: " + e.getMessage());
        }
        numbers();
    }
}
