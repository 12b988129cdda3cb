import com.google.gson.*;
import com.google.gson.reflect.TypeToken;
import org.joda.time.*;
import org.joda.time.format.*;
import org.apache.commons.csv.*;
import org.apache.commons.collections4.*;
import org.apache.commons.collections4.bag.HashBag;
import org.apache.commons.collections4.map.LRUMap;
import org.apache.commons.collections4.multimap.ArrayListValuedHashMap;
import java.io.*;
import java.util.*;

public class Main {
  static class Address { String street; int zip; Address(String s, int z) { street = s; zip = z; } }
  static class Person {
    String name; int age; double score; boolean active; List<String> tags; Map<String, Integer> counts;
    Address address; transient int secret = 7; Integer nullable;
    Person() {}
    Person(String n, int a) { name = n; age = a; score = a * 1.5; active = a % 2 == 0; tags = Arrays.asList("x", n);
      counts = new TreeMap<>(); counts.put("a", a); counts.put("b", a * 2); address = new Address("Main " + a, 10000 + a); }
  }
  enum Color { RED, GREEN, BLUE }
  public static void main(String[] args) throws Exception {
    Gson gson = new GsonBuilder().setPrettyPrinting().serializeNulls().create();
    Person p = new Person("Ann", 42);
    String json = gson.toJson(p);
    System.out.println(json);
    Person back = gson.fromJson(json, Person.class);
    System.out.println(back.name + " " + back.age + " " + back.score + " " + back.tags + " " + back.counts + " " + back.address.street + " " + back.secret);
    List<Person> people = new ArrayList<>();
    for (int i = 0; i < 5; i++) people.add(new Person("P" + i, 20 + i));
    String arr = new Gson().toJson(people);
    System.out.println(arr.length() + " " + arr.substring(0, 80));
    List<Person> again = new Gson().fromJson(arr, new TypeToken<List<Person>>(){}.getType());
    System.out.println(again.size() + " " + again.get(3).name + " " + again.get(3).counts.getClass().getSimpleName());
    JsonObject o = JsonParser.parseString("{\"a\":[1,2,{\"b\":null}],\"c\":1.5e3,\"d\":\"\\u00e9\"}").getAsJsonObject();
    System.out.println(o + " " + o.get("c").getAsDouble() + " " + o.getAsJsonArray("a").size());
    System.out.println(new Gson().toJson(EnumSet.of(Color.RED, Color.BLUE)) + " " + new Gson().toJson(new int[][]{{1,2},{3}}));
    Map<String, Object> generic = new Gson().fromJson("{\"x\":1,\"y\":[true,\"s\"]}", new TypeToken<Map<String, Object>>(){}.getType());
    System.out.println(generic + " " + generic.getClass().getSimpleName());
    try { new Gson().fromJson("{bad", Person.class); } catch (JsonSyntaxException e) { System.out.println("syntax: " + e.getMessage()); }

    // Joda-Time
    DateTimeZone.setDefault(DateTimeZone.UTC);
    DateTime dt = new DateTime(2020, 2, 29, 13, 45, 30, 123, DateTimeZone.forID("Europe/Berlin"));
    System.out.println(dt + " " + dt.plusYears(1) + " " + dt.dayOfWeek().getAsText(Locale.ENGLISH) + " " + dt.withZone(DateTimeZone.forID("America/New_York")));
    Period per = new Period(dt, dt.plusMonths(14).plusDays(3).plusHours(5));
    System.out.println(per + " " + PeriodFormat.getDefault().print(per));
    DateTimeFormatter f = DateTimeFormat.forPattern("EEEE, dd MMMM yyyy HH:mm:ss.SSS ZZ").withLocale(Locale.US);
    System.out.println(f.print(dt) + " | " + f.parseDateTime("Monday, 02 March 2020 10:00:00.000 +01:00").withZone(DateTimeZone.UTC));
    System.out.println(Days.daysBetween(new LocalDate(2000, 1, 1), new LocalDate(2024, 12, 31)).getDays() + " " + new LocalDate(2024, 1, 31).plusMonths(1) + " " + ISODateTimeFormat.dateTime().print(dt));
    Interval iv = new Interval(dt, dt.plusHours(36));
    System.out.println(iv.toDuration() + " " + iv.contains(dt.plusDays(1)) + " " + new Duration(90061001L).toPeriod());

    // Commons CSV
    String csv = "name,age,city\n\"Smith, J\",30,\"New\nYork\"\nDoe,,Paris\n";
    try (CSVParser parser = CSVParser.parse(csv, CSVFormat.DEFAULT.builder().setHeader().setSkipHeaderRecord(true).build())) {
      for (CSVRecord r : parser) System.out.println(r.getRecordNumber() + " [" + r.get("name") + "] [" + r.get("age") + "] [" + r.get("city").replace("\n", "\\n") + "]");
    }
    StringWriter sw = new StringWriter();
    try (CSVPrinter printer = new CSVPrinter(sw, CSVFormat.EXCEL)) {
      printer.printRecord("a,b", 1, null, "q\"uote");
      printer.printRecords(Arrays.asList(Arrays.asList("x", "y"), Arrays.asList(2.5, true)));
    }
    System.out.print(sw.toString().replace("\r\n", "|\n"));

    // Collections4
    Bag<String> bag = new HashBag<>(Arrays.asList("a", "b", "a", "c", "a"));
    System.out.println(bag.getCount("a") + " " + new TreeSet<>(bag.uniqueSet()));
    MultiValuedMap<String, Integer> mm = new ArrayListValuedHashMap<>();
    mm.put("k", 1); mm.put("k", 2); mm.put("j", 3);
    System.out.println(mm.get("k") + " " + mm.size() + " " + new TreeSet<>(mm.keySet()));
    LRUMap<Integer, String> lru = new LRUMap<>(3);
    for (int i = 0; i < 5; i++) lru.put(i, "v" + i);
    lru.get(2);
    System.out.println(lru.keySet() + " " + CollectionUtils.intersection(Arrays.asList(1, 2, 3, 3), Arrays.asList(3, 3, 4)));
    System.out.println(ListUtils.partition(Arrays.asList(1, 2, 3, 4, 5), 2) + " " + MapUtils.invertMap(Collections.singletonMap("k", "v")));
  }
}
