import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A leaderboard kept in a TreeMap and edited through its descending views: the views' entries are
// the map's own, so setValue and replaceAll write through, and their iterators fail fast.
public class Main {
    public static void main(String[] args) {
        TreeMap<String, Integer> board = new TreeMap<>();
        for (String k : "delta alpha echo bravo charlie foxtrot".split(" ")) board.put(k, k.length());
        for (Map.Entry<String, Integer> e : board.descendingMap().entrySet()) e.setValue(e.getValue() * 10);
        System.out.println(board);

        NavigableMap<String, Integer> middle = board.subMap("b", true, "e", false).descendingMap();
        for (Map.Entry<String, Integer> e : middle.entrySet()) e.setValue(-e.getValue());
        middle.replaceAll((k, v) -> v - 1);
        System.out.println(board + " " + middle);
        NavigableMap<String, Integer> tail = board.tailMap("d", true).descendingMap();
        tail.replaceAll((k, v) -> k.equals("echo") ? null : v);
        tail.computeIfPresent("foxtrot", (k, v) -> v + 1);
        System.out.println(board + " " + tail.firstKey() + " " + tail.lastEntry());
        board.put("echo", 40);

        List<String> visited = new ArrayList<>();
        board.descendingMap().forEach((k, v) -> visited.add(k + ":" + v));
        System.out.println(visited);
        System.out.println(board.descendingMap().entrySet().stream().filter(e -> e.getValue() > 0)
            .map(e -> { e.setValue(e.getValue() + 1000); return e.getKey(); }).collect(Collectors.joining(",")) + " " + board);

        Map.Entry<String, Integer> top = board.descendingMap().entrySet().iterator().next();
        System.out.println(top + " " + top.equals(new AbstractMap.SimpleEntry<>("foxtrot", 1071)) + " " + (top.hashCode() == new AbstractMap.SimpleEntry<>("foxtrot", 1071).hashCode()));
        try {
            board.descendingMap().firstEntry().setValue(1);
            System.out.println("snapshot changed?");
        } catch (UnsupportedOperationException e) {
            System.out.println("firstEntry is a snapshot");
        }

        Iterator<String> keys = board.descendingKeySet().iterator();
        keys.next();
        board.put("zulu", 4);
        try { keys.next(); System.out.println("no CME"); } catch (ConcurrentModificationException e) { System.out.println("descending keys CME"); }
        Iterator<Map.Entry<String, Integer>> entries = board.descendingMap().entrySet().iterator();
        while (entries.hasNext()) if (entries.next().getKey().startsWith("c")) entries.remove();
        System.out.println(board + " " + board.descendingMap());
        Iterator<Map.Entry<String, Integer>> stale = board.descendingMap().entrySet().iterator();
        stale.next();
        board.remove("alpha");
        try { stale.next(); System.out.println("no CME"); } catch (ConcurrentModificationException e) { System.out.println("descending entries CME"); }
        Iterator<Integer> values = board.headMap("e", false).descendingMap().values().iterator();
        values.next();
        board.put("zulu", 5);   // a new value for a present key is no structural change
        System.out.println("values keep walking " + values.next());
        try {
            board.descendingMap().replaceAll((k, v) -> { if (k.equals("delta")) board.remove("bravo"); return v; });
            System.out.println("no CME");
        } catch (ConcurrentModificationException e) {
            System.out.println("replaceAll CME " + board);
        }
        // the descending iterators of sorted sets walk the live set
        TreeSet<Integer> ranks = IntStream.rangeClosed(1, 6).boxed().collect(Collectors.toCollection(TreeSet::new));
        Iterator<Integer> down = ranks.headSet(5, false).descendingIterator();
        StringBuilder walked = new StringBuilder();
        while (down.hasNext()) { int r = down.next(); walked.append(r); if (r % 2 == 0) down.remove(); }
        System.out.println(walked + " " + ranks);
        try { down.remove(); down.remove(); } catch (IllegalStateException e) { System.out.println("second remove ISE " + ranks); }
        Iterator<Integer> up = ranks.descendingSet().descendingIterator();
        System.out.println("reversed twice starts at " + up.next());
        Iterator<Integer> live = ranks.descendingIterator();
        live.next();
        ranks.add(0);
        try { live.next(); System.out.println("no CME"); } catch (ConcurrentModificationException e) { System.out.println("descendingIterator CME"); }
        Iterator<String> keysDown = board.navigableKeySet().descendingIterator();
        keysDown.next();
        keysDown.remove();
        System.out.println("key removed through descendingIterator " + board.lastKey());
    }
}
