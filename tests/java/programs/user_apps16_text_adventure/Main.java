import java.util.*;
import java.util.stream.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    enum Room { CELLAR, HALL, KITCHEN, LIBRARY, STUDY, ATTIC, GARDEN, VAULT }
    enum Item { LAMP, KEY, BOOK, ROPE, COIN }
    enum State { START, EXPLORING, CARRYING, WON, LOST;
        State on(String cmd) {
            switch (cmd) {
                case "go": return this == START ? EXPLORING : this;
                case "take": return this == EXPLORING ? CARRYING : this;
                case "drop": return this == CARRYING ? EXPLORING : this;
                case "open": return this == CARRYING ? WON : LOST;
                case "": case "wait": return this;
                default: throw new IllegalArgumentException("unknown command: " + cmd);
            }
        }
    }

    public static void main(String[] args) {
        EnumSet<Room> upstairs = EnumSet.range(Room.LIBRARY, Room.ATTIC);
        EnumSet<Room> ground = EnumSet.complementOf(EnumSet.range(Room.LIBRARY, Room.ATTIC));
        p(upstairs + " " + ground + " " + EnumSet.range(Room.HALL, Room.HALL) + " " + EnumSet.noneOf(Room.class) + " " + EnumSet.allOf(Room.class).size());
        try { EnumSet.range(Room.ATTIC, Room.HALL); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        EnumSet<Room> visited = EnumSet.of(Room.VAULT, Room.CELLAR, Room.STUDY);
        visited.retainAll(upstairs); p(visited + " " + visited.contains(Room.STUDY) + " " + visited.containsAll(EnumSet.of(Room.STUDY)));
        EnumSet<Room> copy = EnumSet.copyOf(Arrays.asList(Room.GARDEN, Room.HALL, Room.GARDEN));
        Iterator<Room> it = copy.iterator(); it.next(); it.remove(); p(copy + " " + copy.equals(EnumSet.of(Room.GARDEN)) + " " + copy.equals(new HashSet<>(Collections.singleton(Room.GARDEN))));
        try { EnumSet.copyOf(new ArrayList<Room>()); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        try { visited.add(null); } catch (NullPointerException e) { p("NPE add null"); }
        EnumMap<Room, EnumSet<Item>> items = new EnumMap<>(Room.class);
        items.put(Room.STUDY, EnumSet.of(Item.BOOK, Item.LAMP));
        items.put(Room.CELLAR, EnumSet.of(Item.ROPE));
        items.put(Room.VAULT, EnumSet.range(Item.KEY, Item.COIN));
        items.computeIfAbsent(Room.HALL, r -> EnumSet.noneOf(Item.class)).add(Item.KEY);
        items.merge(Room.CELLAR, EnumSet.of(Item.COIN), (a, b) -> { EnumSet<Item> u = EnumSet.copyOf(a); u.addAll(b); return u; });
        p(items + " " + items.keySet() + " " + items.values() + " " + items.containsKey(Room.ATTIC) + " " + items.get(null));
        EnumMap<Room, Integer> dist = new EnumMap<>(Room.class);
        for (Room r : Room.values()) if (r.ordinal() % 3 != 1) dist.put(r, r.ordinal() * 10);
        Iterator<Map.Entry<Room, Integer>> ei = dist.entrySet().iterator();
        Map.Entry<Room, Integer> first = ei.next(); first.setValue(-1); ei.next(); ei.remove();
        p(dist + " " + first + " " + dist.equals(new TreeMap<>(dist)) + " " + new EnumMap<>(dist).equals(dist) + " " + dist.entrySet().contains(new AbstractMap.SimpleEntry<>(Room.CELLAR, -1)));
        try { new EnumMap<Room, Integer>(new HashMap<Room, Integer>()); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        try { ((Map) dist).put("x", 1); } catch (ClassCastException e) { p("CCE put"); }
        p(dist.remove("x") + " " + dist.get("x") + " " + dist.containsKey(1));
        // the game loop: commands read by a Scanner with its own delimiter
        String script = "go; take  ;wait;;drop ;take; open\n";
        Scanner sc = new Scanner(script).useDelimiter("\\s*;\\s*|\\n");
        State st = State.START;
        StringBuilder trace = new StringBuilder();
        while (sc.hasNext()) {
            String cmd = sc.next();
            st = st.on(cmd);
            trace.append('[').append(cmd).append("]->").append(st).append(' ');
        }
        p(trace);
        try { State.START.on("fly"); } catch (IllegalArgumentException e) { p(e.getMessage()); }
        // Scanner with locales and types
        Scanner de = new Scanner("1.234,5 -7 3,0E2 wahr 12345678901234567890 0x1F ff").useLocale(Locale.GERMANY);
        p(de.hasNextDouble() + " " + de.nextDouble() + " " + de.nextInt() + " " + de.hasNextDouble() + " " + de.nextDouble() + " " + de.hasNextBoolean() + " " + de.next() + " " + de.hasNextLong() + " " + de.nextBigInteger() + " " + de.hasNextInt() + " " + de.next() + " " + de.hasNextInt(16) + " " + de.nextInt(16));
        Scanner us = new Scanner("1,234.5 (42) -0.5 NaN Infinity 1e3 $5 true TRUE 08 +9").useLocale(Locale.US);
        StringBuilder sb = new StringBuilder();
        while (us.hasNext()) {
            if (us.hasNextInt()) sb.append("int:").append(us.nextInt());
            else if (us.hasNextDouble()) sb.append("dbl:").append(us.nextDouble());
            else if (us.hasNextBoolean()) sb.append("bool:").append(us.nextBoolean());
            else sb.append("str:").append(us.next());
            sb.append(' ');
        }
        p(sb);
        Scanner lines = new Scanner("first line\nsecond\r\nthird\rfourth\u2028fifth\n\nlast");
        List<String> ls = new ArrayList<>();
        while (lines.hasNextLine()) ls.add(lines.nextLine());
        p(ls + " " + ls.size());
        Scanner mix = new Scanner("42 rest of line\nnext 7");
        p(mix.nextInt() + "|" + mix.nextLine() + "|" + mix.next() + "|" + mix.findInLine("\\d") + "|" + mix.hasNext());
        Scanner f = new Scanner("key=value; k2 = v2 ; k3=v3");
        p(f.findInLine("(\\w+)=(\\w+)") + " " + f.match().group(2) + " " + f.findWithinHorizon("k\\d", 5) + " " + f.findWithinHorizon("k3", 0) + " " + f.skip("=").next());
        try { new Scanner("abc").nextInt(); } catch (InputMismatchException e) { p("mismatch " + e.getMessage()); }
        try { new Scanner("").next(); } catch (NoSuchElementException e) { p("NSEE " + e.getMessage()); }
        try { Scanner c = new Scanner("x"); c.close(); c.next(); } catch (IllegalStateException e) { p("ISE " + e.getMessage()); }
        Scanner rad = new Scanner("z 101 -7f").useRadix(36);
        p(rad.nextInt() + " " + rad.nextInt(2) + " " + rad.radix() + " " + rad.nextInt(16) + " " + rad.delimiter() + " " + rad.locale());
        List<String> toks = new ArrayList<>(); new Scanner("a,b,,c,").useDelimiter(",").forEachRemaining(toks::add); p(toks);
    }
}
