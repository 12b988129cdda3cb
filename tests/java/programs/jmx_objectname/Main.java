import java.util.ArrayList;
import java.util.Collections;
import java.util.Hashtable;
import java.util.List;
import java.util.TreeMap;
import javax.management.MalformedObjectNameException;
import javax.management.ObjectName;

/** Object names: parsing of good and bad names, canonical forms, quoting, patterns and matching. */
public class Main {
    static void parse(String text) {
        try {
            ObjectName name = new ObjectName(text);
            System.out.println("ok  " + show(text) + " -> " + show(name.toString()) + " | canonical " + show(name.getCanonicalName())
                + " | keys " + show(name.getKeyPropertyListString()) + " | domain " + show(name.getDomain())
                + " | pattern " + name.isPattern() + "/" + name.isDomainPattern() + "/" + name.isPropertyPattern() + "/"
                + name.isPropertyListPattern() + "/" + name.isPropertyValuePattern()
                + " | " + new TreeMap<String, String>(name.getKeyPropertyList()));
        } catch (MalformedObjectNameException e) {
            System.out.println("bad " + show(text) + " -> " + show(e.getMessage()));
        }
    }

    static String show(String text) {
        return "[" + text.replace("\n", "\\n") + "]";
    }

    public static void main(String[] args) throws Exception {
        String[] names = {
            "", "a", "a:", "a:b", "a:=c", "a:b=", "a:b=c,", "a:,b=c", "a:b=c,b=d", "a\n:b=c", "a:b\n=c", "a:b=c\nd",
            "a:b=\"x", "a:b=\"x\\y\"", "a:b=\"x\"y", "a:b=\"x\",c=d", "a:b=\"x\ny\"", "a:b=x\"y", "a:b=x=y", "a:b=x:y",
            "a:b*=c", "a:b?=c", "a:b:=c", "a=b", "a=b:c=d", "a:*", "a:b=c,*", "a:*,b=c", "*:*", "a*:b=c", "d?m:type=x",
            "a:b=c*", "a:b=c?d", "a:b=\"c*\"", "a:b=\"c\\*\"", "a:b=c,*,*", "a:b=c,d", "a:b=c,,d=e", ":b=c", "a:b=\"\"",
            "a:b= c", "a: b=c", "d:z=1,a=2,m=3", "a:b=\"x\\\"y\\n\\\\\\?\\*\"", "a:b=c,*x", "a:**", "a:b=*,c=d", "a:b=\"\\",
            "java.lang:type=GarbageCollector,name=PS Scavenge", "com.example:type=Pool,name=\"main, backup\",*",
        };
        for (String name : names) {
            parse(name);
        }

        System.out.println("quote " + show(ObjectName.quote("a\"b\\c*d?e\nf")));
        String[] quoted = {"\"abc\"", "abc", "\"a\\\"b\"", "\"a\\qb\"", "\"\"", "\"", "\"a\\\"", "\"a\"b\"", "\"a*\"", "\"a\\nb\""};
        for (String q : quoted) {
            try {
                System.out.println("unquote " + show(q) + " -> " + show(ObjectName.unquote(q)));
            } catch (IllegalArgumentException e) {
                System.out.println("unquote " + show(q) + " -> " + e.getMessage());
            }
        }
        String odd = "x,y=z:\"*?\n\\";
        System.out.println("round trip " + ObjectName.unquote(ObjectName.quote(odd)).equals(odd)
            + " in a name: " + new ObjectName("d", "k", ObjectName.quote(odd)).getKeyProperty("k").equals(ObjectName.quote(odd)));

        Hashtable<String, String> table = new Hashtable<String, String>();
        table.put("type", "Cache");
        table.put("name", "users");
        ObjectName fromTable = ObjectName.getInstance("app", table);
        System.out.println("from table " + fromTable.getCanonicalName() + " equals " + fromTable.equals(new ObjectName("app:name=users,type=Cache")));
        String[][] constructed = {{"a", "b", "c*"}, {"a", "b*", "c"}, {"a", "b", "x,y"}, {"a:x", "b", "c"}, {"a", "", "c"}};
        for (String[] parts : constructed) {
            try {
                System.out.println("three parts " + new ObjectName(parts[0], parts[1], parts[2]));
            } catch (MalformedObjectNameException e) {
                System.out.println("three parts " + java.util.Arrays.toString(parts) + " -> " + e.getMessage());
            }
        }
        try {
            new ObjectName("a", new Hashtable<String, String>());
        } catch (MalformedObjectNameException e) {
            System.out.println("empty table -> " + e.getMessage());
        }
        try {
            new ObjectName(null, "b", "c");
        } catch (NullPointerException e) {
            System.out.println("null domain -> " + e.getMessage());
        }
        try {
            new ObjectName("a", "b", null);
        } catch (NullPointerException e) {
            System.out.println("null value -> " + e.getMessage());
        }

        ObjectName one = new ObjectName("a:x=1,y=2");
        ObjectName two = new ObjectName("a:y=2,x=1");
        System.out.println("equal " + one.equals(two) + " hash " + (one.hashCode() == two.hashCode()) + " "
            + one.hashCode() + " " + new ObjectName("a:y=2,x=1,*").hashCode() + " wildcard " + ObjectName.WILDCARD);
        System.out.println("value pattern of x " + new ObjectName("a:x=1*,y=2").isPropertyValuePattern("x")
            + " of y " + new ObjectName("a:x=1*,y=2").isPropertyValuePattern("y"));
        try {
            one.isPropertyValuePattern("z");
        } catch (IllegalArgumentException e) {
            System.out.println("value pattern of z -> " + e.getMessage());
        }

        String[] patterns = {"*:*", "a:*", "a:x=1,*", "a:x=1", "a:x=1,y=2", "a:x=?,*", "?:y=2,*", "a:x=1*,y=*", "b*:*",
            "a:x=\"1\",*", "a:q=1,*"};
        String[] targets = {"a:x=1,y=2", "a:y=2,x=1", "a:x=1", "ab:x=1,y=2", "a:x=12,y=2", "a:x=\"1\",y=2", "b:x=1,y=2"};
        for (String pattern : patterns) {
            StringBuilder line = new StringBuilder(pattern).append(" matches");
            for (String target : targets) {
                if (new ObjectName(pattern).apply(new ObjectName(target))) {
                    line.append(' ').append(target);
                }
            }
            System.out.println(line);
        }
        System.out.println("pattern applied to pattern " + ObjectName.WILDCARD.apply(new ObjectName("a:*")));

        List<ObjectName> sorted = new ArrayList<ObjectName>();
        for (String text : new String[] {"b:type=A", "a:type=Z,name=1", "a:type=B,name=2", "a:name=3", "a:type=B,name=1", "a:x=1"}) {
            sorted.add(new ObjectName(text));
        }
        Collections.sort(sorted);
        System.out.println("sorted " + sorted);
        System.out.println("instance same " + (ObjectName.getInstance(one) == one));
    }
}
