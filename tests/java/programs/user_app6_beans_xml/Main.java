import java.beans.ConstructorProperties;
import java.beans.DefaultPersistenceDelegate;
import java.beans.EventHandler;
import java.beans.PropertyChangeEvent;
import java.beans.PropertyChangeListener;
import java.beans.ExceptionListener;
import java.beans.XMLDecoder;
import java.beans.XMLEncoder;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Date;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.LinkedList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * An address book that saves its settings and contacts with XMLEncoder and loads them back with
 * XMLDecoder: beans with defaults, nested and shared beans, enums, arrays, collections and maps, a
 * class with a constructor named by its properties, and the failures the listener is told of.
 */
public class Main {
    public enum Kind { HOME, WORK, OTHER }

    public static class Address {
        private String city;
        private int zip;
        private Kind kind = Kind.HOME;

        public String getCity() { return city; }
        public void setCity(String city) { this.city = city; }
        public int getZip() { return zip; }
        public void setZip(int zip) { this.zip = zip; }
        public Kind getKind() { return kind; }
        public void setKind(Kind kind) { this.kind = kind; }

        @Override
        public String toString() { return city + "/" + zip + "/" + kind; }
    }

    public static class Contact {
        private String name = "unnamed";
        private int age;
        private boolean favourite = true;
        private double rating;
        private char initial;
        private Long phone;
        private Address home;
        private Address work;
        private Kind preferred;
        private final List<String> tags = new ArrayList<>();
        private int[] scores;
        private String[] aliases;
        private Map<String, Integer> counters;
        private Contact friend;

        public String getName() { return name; }
        public void setName(String name) { this.name = name; }
        public int getAge() { return age; }
        public void setAge(int age) { this.age = age; }
        public boolean isFavourite() { return favourite; }
        public void setFavourite(boolean favourite) { this.favourite = favourite; }
        public double getRating() { return rating; }
        public void setRating(double rating) { this.rating = rating; }
        public char getInitial() { return initial; }
        public void setInitial(char initial) { this.initial = initial; }
        public Long getPhone() { return phone; }
        public void setPhone(Long phone) { this.phone = phone; }
        public Address getHome() { return home; }
        public void setHome(Address home) { this.home = home; }
        public Address getWork() { return work; }
        public void setWork(Address work) { this.work = work; }
        public Kind getPreferred() { return preferred; }
        public void setPreferred(Kind preferred) { this.preferred = preferred; }
        public List<String> getTags() { return tags; }
        public void setTags(List<String> tags) { this.tags.clear(); this.tags.addAll(tags); }
        public int[] getScores() { return scores; }
        public void setScores(int[] scores) { this.scores = scores; }
        public String[] getAliases() { return aliases; }
        public void setAliases(String[] aliases) { this.aliases = aliases; }
        public Map<String, Integer> getCounters() { return counters; }
        public void setCounters(Map<String, Integer> counters) { this.counters = counters; }
        public Contact getFriend() { return friend; }
        public void setFriend(Contact friend) { this.friend = friend; }

        String describe() {
            return name + " age=" + age + " fav=" + favourite + " rating=" + rating + " initial=" + (int) initial
                    + " phone=" + phone + " home=" + home + " work=" + work + " sameAddress=" + (home == work && home != null)
                    + " preferred=" + preferred + " tags=" + tags + " scores=" + Arrays.toString(scores)
                    + " aliases=" + Arrays.toString(aliases) + " counters=" + counters
                    + " friend=" + (friend == null ? null : friend == this ? "self" : friend.name);
        }
    }

    /** An immutable value made by its constructor. */
    public static class Point {
        private final int x;
        private final int y;

        @ConstructorProperties({"x", "y"})
        public Point(int x, int y) { this.x = x; this.y = y; }
        public int getX() { return x; }
        public int getY() { return y; }

        @Override
        public String toString() { return "(" + x + "," + y + ")"; }
    }

    /** A class with no public constructor without arguments. */
    public static class Ticket {
        private final int number;

        public Ticket(int number) { this.number = number; }
        public int getNumber() { return number; }
    }

    /** A class made by a delegate given the names of its constructor's properties. */
    public static class Range {
        private final int low;
        private final int high;
        private String label;

        public Range(int low, int high) { this.low = low; this.high = high; }
        public int getLow() { return low; }
        public int getHigh() { return high; }
        public String getLabel() { return label; }
        public void setLabel(String label) { this.label = label; }

        @Override
        public String toString() { return "[" + low + ".." + high + " " + label + "]"; }
    }

    /** A listener interface of the application with two methods. */
    public interface AddressSink {
        void accept(Address address);

        void reject(Address address);
    }

    /** An application's list that is a bean as well. */
    public static class TagList extends ArrayList<String> {
        private String owner;

        public String getOwner() { return owner; }
        public void setOwner(String owner) { this.owner = owner; }
    }

    static final List<String> heard = new ArrayList<>();
    static final ExceptionListener LISTENER = new ExceptionListener() {
        @Override
        public void exceptionThrown(Exception e) {
            heard.add(e.getClass().getName() + ": " + e.getMessage());
        }
    };

    static byte[] encode(Object... objects) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        XMLEncoder encoder = new XMLEncoder(bytes);
        encoder.setExceptionListener(LISTENER);
        encoder.setPersistenceDelegate(Range.class, new DefaultPersistenceDelegate(new String[] {"low", "high"}));
        for (Object o : objects) {
            encoder.writeObject(o);
        }
        encoder.close();
        return bytes.toByteArray();
    }

    static List<Object> decode(byte[] document) {
        List<Object> result = new ArrayList<>();
        XMLDecoder decoder = new XMLDecoder(new ByteArrayInputStream(document));
        decoder.setExceptionListener(LISTENER);
        try {
            while (true) {
                result.add(decoder.readObject());
            }
        } catch (ArrayIndexOutOfBoundsException end) {
            result.add("<end>");
        }
        decoder.close();
        return result;
    }

    static void show(String title, byte[] document) throws Exception {
        System.out.println("== " + title);
        // the version attribute names the running VM: keep it out of the comparison
        System.out.print(new String(document, "UTF-8").replaceFirst("version=\"[^\"]*\" class", "version=\"V\" class"));
        for (String h : heard) {
            System.out.println("listener: " + h);
        }
        heard.clear();
    }

    static void roundTrip(String title, Object... objects) throws Exception {
        byte[] document = encode(objects);
        show(title, document);
        for (Object o : decode(document)) {
            System.out.println("read: " + render(o));
        }
        for (String h : heard) {
            System.out.println("listener: " + h);
        }
        heard.clear();
    }

    static String render(Object o) {
        if (o instanceof Contact) {
            return ((Contact) o).describe();
        }
        if (o instanceof TagList) {
            return "TagList " + o + " owner=" + ((TagList) o).getOwner();
        }
        if (o instanceof Object[]) {
            return Arrays.deepToString((Object[]) o);
        }
        if (o instanceof int[]) {
            return Arrays.toString((int[]) o);
        }
        if (o instanceof char[]) {
            return Arrays.toString((char[]) o).replace('\u0001', '?');
        }
        if (o instanceof Date) {
            return "Date@" + ((Date) o).getTime();
        }
        return o == null ? "null" : o.getClass().getSimpleName() + " " + o;
    }

    public static void main(String[] args) throws Exception {
        Contact ann = new Contact();
        ann.setName("Ann <&> \"Lee\" 'A'");
        ann.setAge(41);
        ann.setFavourite(false);
        ann.setRating(4.25);
        ann.setInitial('A');
        ann.setPhone(5551234L);
        Address shared = new Address();
        shared.setCity("Oslo");
        shared.setZip(150);
        shared.setKind(Kind.WORK);
        ann.setHome(shared);
        ann.setWork(shared);
        ann.setPreferred(Kind.WORK);
        ann.getTags().add("family");
        ann.getTags().add("chess");
        ann.setScores(new int[] {7, 0, 9});
        ann.setAliases(new String[] {"annie", null, "a\u0001b"});
        Map<String, Integer> counters = new TreeMap<>();
        counters.put("calls", 3);
        counters.put("mails", 12);
        ann.setCounters(counters);
        ann.setFriend(ann);
        roundTrip("contact with shared address, self reference and every kind of property", ann);

        roundTrip("a contact left at its defaults", new Contact());

        Contact bob = new Contact();
        bob.setName(null);
        bob.setPreferred(Kind.OTHER);
        Contact cy = new Contact();
        cy.setName("Cy");
        cy.setPreferred(Kind.OTHER);
        cy.setFriend(bob);
        bob.setFriend(cy);
        roundTrip("two contacts that name each other, the same enum twice", Arrays.asList(bob, cy).toArray());

        List<Object> list = new ArrayList<>();
        list.add("x");
        list.add(2.5f);
        list.add((short) 3);
        list.add((byte) -4);
        list.add(Boolean.TRUE);
        list.add('q');
        list.add(Long.MIN_VALUE);
        list.add(1e-7);
        list.add(null);
        list.add(Integer.class);
        list.add(new LinkedList<>(Arrays.asList(1, 2)));
        list.add(list);
        Map<String, Object> settings = new LinkedHashMap<>();
        settings.put("theme", "dark");
        settings.put("origin", new Point(3, -4));
        settings.put("empty", new HashSet<String>());
        roundTrip("collections, maps and values of every inline kind", list, settings, new HashSet<>(Arrays.asList("solo")));

        Address a = new Address();
        a.setCity("Bergen");
        Object[] selfArray = new Object[2];
        selfArray[1] = selfArray;
        TagList tagList = new TagList();
        tagList.add("red");
        tagList.setOwner("ann");
        roundTrip("an array holding itself and a list subclass with a property", selfArray, tagList);

        roundTrip("arrays of beans, of arrays and of boxes",
                new Object[] {a, a, new int[0]}, new int[][] {{1}, {0, 2}}, new Integer[] {null, 7},
                new char[] {'\u0001', 'z'}, new Date(86400000L));

        Range range = new Range(2, 9);
        range.setLabel("week");
        roundTrip("constructor properties and a delegate given property names", new Point(0, 0), range, new Range(1, 1));

        roundTrip("a class that cannot be made, between two that can", "before", new Ticket(5), "after");

        System.out.println("== a document written by hand");
        String doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<java>\n"
                + " <object class=\"java.util.ArrayList\" id=\"list\">\n"
                + "  <void method=\"add\"><string>one</string></void>\n"
                + "  <void method=\"add\"><int>2</int></void>\n"
                + "  <void index=\"1\"><int>22</int></void>\n"
                + " </object>\n"
                + " <object class=\"java.lang.Integer\" method=\"valueOf\"><string>77</string></object>\n"
                + " <object class=\"java.lang.Integer\" field=\"MAX_VALUE\"/>\n"
                + " <array class=\"java.lang.String\"><string>p</string><string>q</string></array>\n"
                + " <object idref=\"list\"><void method=\"add\"><string>three</string></void></object>\n"
                + " <object class=\"" + Address.class.getName() + "\">\n"
                + "  <void property=\"city\"><string>Tromsø &amp; more</string></void>\n"
                + "  <void property=\"kind\"><object class=\"" + Kind.class.getName() + "\" field=\"OTHER\"/></void>\n"
                + " </object>\n"
                + "</java>\n";
        for (Object o : decode(doc.getBytes("UTF-8"))) {
            System.out.println("read: " + render(o));
        }
        for (String h : heard) {
            System.out.println("listener: " + h);
        }
        heard.clear();

        System.out.println("== listeners made by EventHandler");
        Range target = new Range(0, 1);
        PropertyChangeListener relabel = EventHandler.create(PropertyChangeListener.class, target, "label", "newValue");
        relabel.propertyChange(new PropertyChangeEvent("source", "title", "old", "fresh"));
        System.out.println("relabelled " + target);
        List<String> cities = new ArrayList<>();
        AddressSink sink = EventHandler.create(AddressSink.class, cities, "add", "city", "accept");
        sink.accept(a);
        sink.reject(shared);
        sink.accept(shared);
        System.out.println("cities " + cities);
        Contact dana = new Contact();
        dana.setFriend(new Contact());
        PropertyChangeListener rename = EventHandler.create(PropertyChangeListener.class, dana, "friend.name", "source");
        rename.propertyChange(new PropertyChangeEvent("Eve", "x", null, null));
        System.out.println("friend renamed " + dana.getFriend().getName());
        Runnable clear = EventHandler.create(Runnable.class, cities, "clear");
        clear.run();
        System.out.println("cleared " + cities + " " + clear.equals(clear) + " " + (clear.hashCode() == System.identityHashCode(clear)));
        EventHandler handler = (EventHandler) java.lang.reflect.Proxy.getInvocationHandler(sink);
        System.out.println(handler.getAction() + " " + handler.getEventPropertyName() + " " + handler.getListenerMethodName()
                + " " + (handler.getTarget() == cities));
        try {
            EventHandler.create(Runnable.class, null, "run");
        } catch (NullPointerException e) {
            System.out.println("no target: NullPointerException");
        }
    }
}
