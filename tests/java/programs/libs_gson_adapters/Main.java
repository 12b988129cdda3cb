import com.google.gson.*;
import com.google.gson.annotations.*;
import com.google.gson.reflect.TypeToken;
import com.google.gson.stream.*;
import java.io.*;
import java.lang.reflect.Type;
import java.math.*;
import java.util.*;

public class Main {
  static abstract class Shape { String kind; abstract double area(); }
  static class Circle extends Shape { double r; Circle(double r) { kind = "circle"; this.r = r; } double area() { return Math.PI * r * r; } }
  static class Rect extends Shape { double w, h; Rect(double w, double h) { kind = "rect"; this.w = w; this.h = h; } double area() { return w * h; } }
  static class Account {
    @SerializedName(value = "account_id", alternate = {"id", "accountId"}) long id;
    @Expose String owner;
    @Expose(serialize = false) String password = "pw";
    @Since(2.0) String newField = "new";
    @Until(1.5) String oldField = "old";
    BigDecimal balance = new BigDecimal("1234.5600");
    BigInteger big = new BigInteger("123456789012345678901234567890");
    char initial = 'Q';
    Date opened;
  }
  static class Money { final long cents; Money(long c) { cents = c; } }
  static class Generic<T> { T value; List<T> list; Generic(T v) { value = v; list = Arrays.asList(v, v); } }
  static class Node { String name; Node next; Node(String n, Node x) { name = n; next = x; } }
  interface Animal { String sound(); }
  static class Dog implements Animal { public String sound() { return "woof"; } int legs = 4; }

  public static void main(String[] args) throws Exception {
    TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
    JsonSerializer<Money> ms = (src, t, c) -> new JsonPrimitive(src.cents / 100 + "." + String.format("%02d", src.cents % 100));
    JsonDeserializer<Money> md = (json, t, c) -> new Money(new BigDecimal(json.getAsString()).movePointRight(2).longValueExact());
    Gson g = new GsonBuilder()
        .registerTypeAdapter(Money.class, ms).registerTypeAdapter(Money.class, md)
        .registerTypeHierarchyAdapter(Shape.class, (JsonSerializer<Shape>) (s, t, c) -> {
          JsonObject o = new Gson().toJsonTree(s).getAsJsonObject(); o.addProperty("area", Math.round(s.area() * 100) / 100.0); return o; })
        .setFieldNamingPolicy(FieldNamingPolicy.UPPER_CAMEL_CASE)
        .setDateFormat("yyyy-MM-dd'T'HH:mm:ssZ")
        .setVersion(1.0)
        .disableHtmlEscaping()
        .create();
    List<Shape> shapes = Arrays.asList(new Circle(1.5), new Rect(2, 3.25));
    System.out.println(g.toJson(shapes));
    System.out.println(g.toJson(new Money(12345)) + " " + g.fromJson("\"99.07\"", Money.class).cents);
    Account a = new Account(); a.id = 77; a.owner = "<b>O'Neil & co</b>";
    a.opened = new Date(0);
    System.out.println(g.toJson(a));
    a.opened = null;   // (the default date text is the locale data's: CLDR on later JDKs)
    System.out.println(new Gson().toJson(a));
    System.out.println(new GsonBuilder().excludeFieldsWithoutExposeAnnotation().create().toJson(a));
    Account b = new Gson().fromJson("{\"accountId\":5,\"owner\":\"x\",\"balance\":1e2,\"initial\":\"Z\"}", Account.class);
    System.out.println(b.id + " " + b.owner + " " + b.balance + " " + b.initial + " " + b.password);
    Type gt = new TypeToken<Generic<Map<String, List<Integer>>>>(){}.getType();
    Map<String, List<Integer>> m = new LinkedHashMap<>(); m.put("one", Arrays.asList(1, 2)); m.put("two", Collections.emptyList());
    String gj = new Gson().toJson(new Generic<>(m), gt);
    System.out.println(gt + " -> " + gj);
    Generic<Map<String, List<Integer>>> gb = new Gson().fromJson(gj, gt);
    System.out.println(gb.value.get("one").get(1).getClass().getSimpleName() + " " + gb.list.size());
    System.out.println(new Gson().toJson(new Node("a", new Node("b", new Node("c", null)))));
    System.out.println(new Gson().toJson(new Dog()) + " " + new Gson().toJson(new Animal[]{new Dog()}));
    System.out.println(new GsonBuilder().setLongSerializationPolicy(LongSerializationPolicy.STRING).create().toJson(new long[]{1L, Long.MAX_VALUE}));
    System.out.println(new Gson().toJson(Double.NaN == Double.NaN) + " " + new GsonBuilder().serializeSpecialFloatingPointValues().create().toJson(new double[]{Double.NaN, Double.NEGATIVE_INFINITY, 1e-7, 1e21, 0.1 + 0.2}));
    try { new Gson().toJson(Double.NaN); } catch (IllegalArgumentException e) { System.out.println("IAE: " + e.getMessage()); }
    // Streaming API
    StringWriter sw = new StringWriter();
    JsonWriter w = new JsonWriter(sw); w.setIndent(" ");
    w.beginObject().name("n").value(1).name("arr").beginArray().value("s\u2028").nullValue().value(false).endArray().name("d").value(2.50).endObject(); w.close();
    System.out.println(sw);
    JsonReader r = new JsonReader(new StringReader("[1, 2.5, \"x\", {\"k\": [null, true]}, 12345678901234]"));
    StringBuilder sb = new StringBuilder();
    while (true) {
      JsonToken t = r.peek();
      if (t == JsonToken.END_DOCUMENT) break;
      sb.append(t).append(' ');
      switch (t) {
        case BEGIN_ARRAY: r.beginArray(); break; case END_ARRAY: r.endArray(); break;
        case BEGIN_OBJECT: r.beginObject(); break; case END_OBJECT: r.endObject(); break;
        case NAME: sb.append(r.nextName()).append(' '); break;
        case NUMBER: sb.append(r.nextString()).append(' '); break;
        case STRING: sb.append(r.nextString()).append(' '); break;
        case BOOLEAN: sb.append(r.nextBoolean()).append(' '); break;
        case NULL: r.nextNull(); break; default: break;
      }
    }
    System.out.println(sb + "| " + r.getPath());
    JsonReader lenient = new JsonReader(new StringReader("{a:1, 'b':'two', c:[1,2,], // comment\n d:NaN}"));
    lenient.setLenient(true);
    System.out.println(JsonParser.parseReader(lenient));
    try { new Gson().fromJson("{\"Age\": \"notnum\"}", Map.class); System.out.println("map ok"); } catch (Exception e) { System.out.println(e.getClass().getSimpleName()); }
    try { new Gson().fromJson("[1,2", int[].class); } catch (JsonSyntaxException e) { System.out.println("syntax: " + e.getMessage()); }
    JsonElement tree = new Gson().toJsonTree(new Circle(2));
    System.out.println(tree.isJsonObject() + " " + tree.getAsJsonObject().keySet() + " " + tree.deepCopy().equals(tree));
  }
}
