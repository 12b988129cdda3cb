import java.util.EnumMap;
import java.util.EnumSet;
import java.util.Map;
import java.util.concurrent.TimeUnit;

// Enums as programs use them: valueOf and its failures, switches over an enum of another class
// (and over a library enum), constant bodies, and the enum collections.
public class Main {
    enum Empty { }

    static String describe(Planet p) {
        switch (p) {
            case MARS:
                return "fourth";
            case MERCURY:
                return "first";
            default:
                return "other";
        }
    }

    static int unit(TimeUnit u) {
        switch (u) {
            case SECONDS: return 1;
            case MINUTES: return 60;
            default: return -1;
        }
    }

    static void valueOf(Class<? extends Enum> type, String name) {
        try {
            System.out.println("valueOf " + type.getSimpleName() + " " + name + ": " + Enum.valueOf(type, name));
        } catch (Exception e) {
            System.out.println("valueOf " + type.getSimpleName() + " " + name + ": " + e);
        }
    }

    @SuppressWarnings("unchecked")
    public static void main(String[] args) throws Exception {
        for (Planet p : Planet.values()) {
            System.out.println(p + " " + p.ordinal() + " " + p.order + " " + p.kind() + " " + describe(p) + " class "
                    + p.getClass().getName() + " declaring " + p.getDeclaringClass().getName() + " anonymous "
                    + p.getClass().isAnonymousClass() + " isEnum " + p.getClass().isEnum());
        }
        System.out.println("units " + unit(TimeUnit.SECONDS) + " " + unit(TimeUnit.MINUTES) + " " + unit(TimeUnit.DAYS));
        valueOf(Planet.class, "EARTH");
        valueOf(Planet.class, "earth");
        valueOf(Planet.class, "");
        valueOf(Planet.class, null);
        valueOf(Empty.class, "X");
        valueOf((Class) Planet.MARS.getClass(), "MARS");
        valueOf((Class) String.class, "X");
        try {
            Planet.valueOf("PLUTO");
        } catch (IllegalArgumentException e) {
            System.out.println("Planet.valueOf: " + e.getMessage());
        }
        System.out.println("constants of a body class: " + Planet.MARS.getClass().getEnumConstants()
                + ", of the enum " + Planet.class.getEnumConstants().length + ", of Empty " + Empty.class.getEnumConstants().length);
        System.out.println("compare " + Planet.MARS.compareTo(Planet.MERCURY) + " name " + Planet.MARS.name()
                + " equal hash " + (Planet.MARS.hashCode() == System.identityHashCode(Planet.MARS)));
        try {
            java.lang.reflect.Constructor<?> k = Planet.class.getDeclaredConstructors()[0];
            k.setAccessible(true);
            k.newInstance("X", 9, 9);
        } catch (Exception e) {
            System.out.println("reflective constructor: " + e);
        }

        EnumSet<Planet> set = EnumSet.complementOf(EnumSet.of(Planet.EARTH));
        System.out.println("set " + set + " range " + EnumSet.range(Planet.MERCURY, Planet.EARTH) + " none "
                + EnumSet.noneOf(Planet.class) + " all " + EnumSet.allOf(TimeUnit.class).size() + " copy "
                + EnumSet.copyOf(java.util.Arrays.asList(Planet.MARS, Planet.MERCURY)));
        try {
            EnumSet.range(Planet.MARS, Planet.MERCURY);
        } catch (IllegalArgumentException e) {
            System.out.println("reversed range: " + e.getMessage());
        }
        try {
            EnumSet.copyOf(new java.util.ArrayList<Planet>());
        } catch (IllegalArgumentException e) {
            System.out.println("copy of an empty collection: " + e.getMessage());
        }
        EnumSet<TimeUnit> units = EnumSet.noneOf(TimeUnit.class);
        units.add(TimeUnit.DAYS);
        units.add(TimeUnit.NANOSECONDS);
        System.out.println("units " + units + " contains a Planet " + ((EnumSet) units).contains(Planet.MARS));
        try {
            ((EnumSet) units).add(Planet.MARS);
        } catch (ClassCastException e) {
            System.out.println("adding a Planet: " + e.getClass().getName());
        }
        EnumMap<Planet, String> map = new EnumMap<Planet, String>(Planet.class);
        map.put(Planet.MARS, "m");
        map.put(Planet.MERCURY, null);
        System.out.println("map " + map + " size " + map.size() + " has MERCURY " + map.containsKey(Planet.MERCURY)
                + " has null value " + map.containsValue(null) + " get String " + ((Map) map).get("MARS"));
        try {
            ((Map) map).put("MARS", "x");
        } catch (ClassCastException e) {
            System.out.println("String key: " + e.getClass().getName());
        }
        try {
            map.put(null, "x");
        } catch (NullPointerException e) {
            System.out.println("null key: NullPointerException");
        }
        try {
            new EnumMap<Planet, String>(new java.util.HashMap<Planet, String>());
        } catch (IllegalArgumentException e) {
            System.out.println("EnumMap of an empty map: " + e.getMessage());
        }
        EnumMap<Planet, String> copy = new EnumMap<Planet, String>(map);
        System.out.println("copy equals " + copy.equals(map) + " hash " + (copy.hashCode() == map.hashCode())
                + " equals HashMap " + copy.equals(new java.util.HashMap<Planet, String>(map)));
        for (Map.Entry<Planet, String> e : map.entrySet()) {
            e.setValue(e.getKey().kind());
        }
        System.out.println("after setValue " + map + " keys " + map.keySet() + " values " + map.values());
    }
}
