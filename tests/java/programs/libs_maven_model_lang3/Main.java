import java.io.*;
import java.lang.annotation.*;
import java.lang.reflect.*;
import java.util.*;
import org.apache.commons.lang3.*;
import org.apache.commons.lang3.event.EventListenerSupport;
import org.apache.commons.lang3.math.Fraction;
import org.apache.commons.lang3.mutable.MutableInt;
import org.apache.commons.lang3.reflect.ConstructorUtils;
import org.apache.commons.lang3.reflect.TypeUtils;
import org.apache.commons.lang3.text.StrSubstitutor;
import org.apache.maven.artifact.versioning.ComparableVersion;
import org.apache.maven.artifact.versioning.DefaultArtifactVersion;
import org.apache.maven.artifact.versioning.VersionRange;
import org.apache.maven.model.Dependency;
import org.apache.maven.model.Model;
import org.apache.maven.model.io.xpp3.MavenXpp3Reader;
import org.apache.maven.model.io.xpp3.MavenXpp3Writer;
import org.codehaus.plexus.interpolation.*;
import org.codehaus.plexus.util.xml.Xpp3Dom;
import org.codehaus.plexus.util.xml.Xpp3DomBuilder;

/** A build tool's chores: reading and rewriting a project model, comparing versions, interpolating properties; commons-lang3 helpers around them. */
public class Main {
    static final String POM = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            + "<project xmlns=\"http://maven.apache.org/POM/4.0.0\">\n"
            + "  <modelVersion>4.0.0</modelVersion>\n"
            + "  <groupId>com.example</groupId>\n"
            + "  <artifactId>demo-app</artifactId>\n"
            + "  <version>1.2.0-SNAPSHOT</version>\n"
            + "  <name>Demo &amp; Co</name>\n"
            + "  <properties>\n"
            + "    <guava.version>31.1-jre</guava.version>\n"
            + "    <java.target>1.8</java.target>\n"
            + "  </properties>\n"
            + "  <dependencies>\n"
            + "    <dependency><groupId>com.google.guava</groupId><artifactId>guava</artifactId><version>${guava.version}</version></dependency>\n"
            + "    <dependency><groupId>junit</groupId><artifactId>junit</artifactId><version>4.13.2</version><scope>test</scope></dependency>\n"
            + "    <dependency><groupId>org.slf4j</groupId><artifactId>slf4j-api</artifactId><version>[1.7,2.0)</version><optional>true</optional>\n"
            + "      <exclusions><exclusion><groupId>x</groupId><artifactId>y</artifactId></exclusion></exclusions></dependency>\n"
            + "  </dependencies>\n"
            + "  <build><plugins><plugin><artifactId>maven-compiler-plugin</artifactId>\n"
            + "    <configuration><source>${java.target}</source><target>${java.target}</target><compilerArgs><arg>-Xlint</arg><arg>-g</arg></compilerArgs></configuration>\n"
            + "  </plugin></plugins></build>\n"
            + "  <!-- a comment -->\n"
            + "</project>\n";

    static void model() throws Exception {
        Model m = new MavenXpp3Reader().read(new StringReader(POM));
        System.out.println("model " + m.getId() + " name " + m.getName() + " packaging " + m.getPackaging() + " properties " + new TreeMap<>(m.getProperties()));
        for (Dependency d : m.getDependencies()) {
            System.out.println("  dependency " + d.getManagementKey() + " " + d.getVersion() + " scope " + d.getScope() + " optional " + d.isOptional() + " exclusions " + d.getExclusions().size());
        }
        Xpp3Dom conf = (Xpp3Dom) m.getBuild().getPlugins().get(0).getConfiguration();
        System.out.println("plugin " + m.getBuild().getPlugins().get(0).getKey() + " source " + conf.getChild("source").getValue() + " args " + conf.getChild("compilerArgs").getChildCount());
        Dependency added = new Dependency();
        added.setGroupId("org.apache.commons");
        added.setArtifactId("commons-lang3");
        added.setVersion("3.12.0");
        m.addDependency(added);
        m.setVersion("1.2.0");
        StringWriter w = new StringWriter();
        new MavenXpp3Writer().write(w, m);
        String written = w.toString();
        Model again = new MavenXpp3Reader().read(new StringReader(written));
        System.out.println("rewritten " + again.getId() + " dependencies " + again.getDependencies().size() + " lines " + written.split("\n").length + " escapes " + written.contains("Demo &amp; Co"));
        try {
            new MavenXpp3Reader().read(new StringReader("<project><modelVersion>4.0.0</modelVersion><bogus/></project>"), true);
        } catch (org.codehaus.plexus.util.xml.pull.XmlPullParserException e) {
            System.out.println("strict read: " + e.getMessage().split("\\(")[0].trim());
        }
        try {
            new MavenXpp3Reader().read(new StringReader("<project><unclosed></project>"));
        } catch (org.codehaus.plexus.util.xml.pull.XmlPullParserException e) {
            System.out.println("malformed: line " + e.getLineNumber() + " column " + e.getColumnNumber());
        }
        Xpp3Dom dom = Xpp3DomBuilder.build(new StringReader("<config a=\"1\"><item>x</item><item>y</item><nested><deep k=\"v\"/></nested></config>"));
        Xpp3Dom other = Xpp3DomBuilder.build(new StringReader("<config b=\"2\"><item>z</item><extra>e</extra></config>"));
        Xpp3Dom merged = Xpp3Dom.mergeXpp3Dom(dom, other);
        System.out.println("dom children " + dom.getChildren("item").length + " attr " + dom.getAttribute("a") + " deep " + dom.getChild("nested").getChild("deep").getAttribute("k")
                + " merged names " + Arrays.toString(merged.getAttributeNames()) + " merged children " + merged.getChildCount());
        System.out.println(dom.toString().replace("\r", ""));
    }

    static void versions() throws Exception {
        String[] vs = {"1.0", "1.0.0", "1.0-SNAPSHOT", "1.0-alpha-1", "1.0-beta", "1.0-rc1", "1.0-final", "1.0.1", "1.0-sp1", "1.0a", "1.10", "1.9", "2.0.0-M1", "1.0-ga", "1-1"};
        List<ComparableVersion> sorted = new ArrayList<>();
        for (String v : vs) {
            sorted.add(new ComparableVersion(v));
        }
        Collections.sort(sorted);
        System.out.println("sorted " + sorted);
        System.out.println("canonical " + new ComparableVersion("1.0.0-FINAL").getCanonical() + " equal " + new ComparableVersion("1.0").equals(new ComparableVersion("1.0.0"))
                + " " + new ComparableVersion("1-ga").equals(new ComparableVersion("1")));
        DefaultArtifactVersion d = new DefaultArtifactVersion("3.12.4-beta-7");
        System.out.println("parsed " + d.getMajorVersion() + "." + d.getMinorVersion() + "." + d.getIncrementalVersion() + " qualifier " + d.getQualifier() + " build " + d.getBuildNumber());
        VersionRange r = VersionRange.createFromVersionSpec("[1.7,2.0)");
        VersionRange multi = VersionRange.createFromVersionSpec("(,1.0],[1.2,)");
        for (String v : new String[] {"1.6", "1.7", "1.7.36", "2.0", "2.0-alpha", "1.1"}) {
            System.out.println("  " + v + " in " + r + " " + r.containsVersion(new DefaultArtifactVersion(v)) + ", in " + multi + " " + multi.containsVersion(new DefaultArtifactVersion(v)));
        }
        System.out.println("intersection " + r.restrict(VersionRange.createFromVersionSpec("[1.8,3)")) + " recommended " + VersionRange.createFromVersionSpec("1.5").getRecommendedVersion());
        try {
            VersionRange.createFromVersionSpec("[2.0,1.0]");
        } catch (Exception e) {
            System.out.println("bad range: " + e.getClass().getSimpleName() + ": " + e.getMessage());
        }
    }

    static void interpolation() throws Exception {
        RegexBasedInterpolator in = new RegexBasedInterpolator();
        Properties props = new Properties();
        props.setProperty("project.version", "1.2.0");
        props.setProperty("name", "demo");
        props.setProperty("full", "${name}-${project.version}");
        in.addValueSource(new PropertiesBasedValueSource(props));
        Map<String, Object> env = new HashMap<>();
        env.put("user.region", "eu");
        in.addValueSource(new MapBasedValueSource(env));
        System.out.println("regex " + in.interpolate("jar: ${full}.jar in ${user.region}, missing ${nope}, literal $${escaped}"));
        StringSearchInterpolator ss = new StringSearchInterpolator("@{", "}");
        ss.addValueSource(new PropertiesBasedValueSource(props));
        ss.addValueSource(new PrefixedObjectValueSource("project.", new Bean("bean-name", 7)));
        System.out.println("search " + ss.interpolate("@{name} v@{project.version} bean @{project.title} @{project.count}"));
        Properties cyc = new Properties();
        cyc.setProperty("a", "${b}");
        cyc.setProperty("b", "${a}");
        StringSearchInterpolator cyclic = new StringSearchInterpolator();
        cyclic.addValueSource(new PropertiesBasedValueSource(cyc));
        try {
            cyclic.interpolate("x ${a}", new SimpleRecursionInterceptor());
        } catch (InterpolationCycleException e) {
            System.out.println("cycle detected: " + e.getMessage().split("\n")[0]);
        }
    }

    public static class Bean {
        private final String title;
        private final int count;

        Bean(String title, int count) {
            this.title = title;
            this.count = count;
        }

        public String getTitle() {
            return title;
        }

        public int getCount() {
            return count;
        }
    }

    @Retention(RetentionPolicy.RUNTIME)
    public @interface Tag {
        String value();

        int weight() default 1;
    }

    public interface Listener {
        void changed(String what, int times);
    }

    @Tag(value = "entity", weight = 3)
    public static class Entity implements Serializable {
        private static final long serialVersionUID = 1L;
        String name;
        List<Integer> values = new ArrayList<>();
        transient String cache = "c";

        public Entity() {
            this("default");
        }

        public Entity(String name) {
            this.name = name;
        }
    }

    enum Level {
        LOW, MEDIUM, HIGH
    }

    static void lang3() throws Exception {
        Map<String, String> vals = new HashMap<>();
        vals.put("user", "ann");
        vals.put("home", "/home/${user}");
        StrSubstitutor sub = new StrSubstitutor(vals);
        sub.setEnableSubstitutionInVariables(true);
        System.out.println("substitute " + sub.replace("${user} lives in ${home}, ${missing:-fallback}, $${kept}"));
        Entity e = new Entity("thing");
        e.values.add(5);
        Entity copy = SerializationUtils.clone(e);
        System.out.println("clone " + copy.name + " " + copy.values + " transient " + copy.cache + " same list " + (copy.values == e.values)
                + " roundtrip bytes " + (SerializationUtils.serialize(e).length > 50));
        Tag tag = Entity.class.getAnnotation(Tag.class);
        System.out.println("annotation " + AnnotationUtils.toString(tag) + " hash eq " + (AnnotationUtils.hashCode(tag) == tag.hashCode()) + " equals " + AnnotationUtils.equals(tag, Entity.class.getAnnotation(Tag.class)));
        ParameterizedType listOfMaps = TypeUtils.parameterize(List.class, TypeUtils.parameterize(Map.class, String.class, Integer.class));
        System.out.println("types " + TypeUtils.toString(listOfMaps) + " assignable " + TypeUtils.isAssignable(listOfMaps, Collection.class) + " args "
                + TypeUtils.getTypeArguments(ArrayList.class, Collection.class) + " wildcard " + TypeUtils.toString(TypeUtils.wildcardType().withUpperBounds(Number.class).build()));
        Entity made = ConstructorUtils.invokeConstructor(Entity.class, "made");
        Entity dflt = ConstructorUtils.invokeConstructor(Entity.class);
        System.out.println("constructed " + made.name + " " + dflt.name + " accessible " + ConstructorUtils.getAccessibleConstructor(Entity.class, String.class).getParameterCount());
        EventListenerSupport<Listener> listeners = EventListenerSupport.create(Listener.class);
        List<String> heard = new ArrayList<>();
        listeners.addListener((w, n) -> heard.add(w + "x" + n));
        listeners.addListener((w, n) -> heard.add(n + ":" + w));
        listeners.fire().changed("size", 2);
        System.out.println("events " + heard + " count " + listeners.getListeners().length);
        System.out.println("enums " + EnumUtils.getEnumMap(Level.class) + " " + EnumUtils.isValidEnum(Level.class, "HIGH") + " " + EnumUtils.getEnum(Level.class, "NONE")
                + " bits " + EnumUtils.generateBitVector(Level.class, EnumSet.of(Level.LOW, Level.HIGH)) + " " + EnumUtils.processBitVector(Level.class, 6L));
        System.out.println("fraction " + Fraction.getFraction(6, 8) + " reduced " + Fraction.getFraction(6, 8).reduce() + " " + Fraction.getFraction("1 3/4").add(Fraction.ONE_THIRD)
                + " " + Fraction.getFraction(0.3333).toProperString() + " " + Fraction.getFraction(-7, 3).toProperString());
        Range<Integer> range = Range.between(5, 10);
        System.out.println("range " + range + " contains 7 " + range.contains(7) + " after 11 " + range.isBefore(11) + " fit " + range.fit(42) + " overlap "
                + range.intersectionWith(Range.between(8, 20)) + " elementCompare " + range.elementCompareTo(3));
        MutableInt mi = new MutableInt(5);
        mi.add(10);
        System.out.println("mutable " + mi.getAndIncrement() + " " + mi + " booleans " + BooleanUtils.toBooleanObject("yes") + " " + BooleanUtils.toStringOnOff(true) + " " + BooleanUtils.xor(new boolean[] {true, true, true})
                + " charset " + CharSetUtils.squeeze("bookkeeper", "a-z") + " " + CharSetUtils.count("hello world", "lo") + " " + CharSetUtils.delete("hello", "l")
                + " locale " + LocaleUtils.toLocale("en_GB") + " " + LocaleUtils.isAvailableLocale(Locale.US) + " objects " + ObjectUtils.firstNonNull(null, "second") + " " + ObjectUtils.max(3, 9, 1)
                + " " + ObjectUtils.median("b", "a", "c") + " " + ObjectUtils.mode(1, 2, 2, 3) + " " + ObjectUtils.identityToString("s").startsWith("java.lang.String@"));
        try {
            Validate.inclusiveBetween(1, 10, 11, "value %d out of %s", 11, "[1,10]");
        } catch (IllegalArgumentException ex) {
            System.out.println("validate: " + ex.getMessage());
        }
        try {
            Validate.notEmpty(Collections.emptyList(), "list must not be empty");
        } catch (IllegalArgumentException ex) {
            System.out.println("validate: " + ex.getMessage());
        }
        try {
            Validate.validIndex(new int[0].length == 0 ? Arrays.asList(1) : null, 3);
        } catch (IndexOutOfBoundsException ex) {
            System.out.println("validate: " + ex.getMessage());
        }
        System.out.println("strings " + StringUtils.abbreviateMiddle("abcdefghijkl", "..", 8) + " " + StringUtils.getLevenshteinDistance("kitten", "sitting") + " "
                + StringUtils.getJaroWinklerDistance("martha", "marhta") + " " + StringUtils.wrap("x", "'") + " " + StringUtils.rotate("abcde", 2) + " " + StringUtils.stripAccents("Crème Brûlée")
                + " " + StringUtils.splitByCharacterTypeCamelCase("parseHTTPResponse2Fast") .length + " " + Arrays.toString(StringUtils.splitByCharacterTypeCamelCase("parseHTTPResponse2Fast"))
                + " " + StringUtils.normalizeSpace("  a \t b\n c ") + " " + StringUtils.difference("abcde", "abxyz") + " " + StringUtils.indexOfDifference("abcde", "abxyz")
                + " " + StringUtils.countMatches("banana", "an") + " " + StringUtils.defaultIfBlank("  ", "blank") + " " + StringUtils.isNumericSpace("12 3") + " " + StringUtils.swapCase("Hello World"));
        System.out.println("system " + JavaVersion.JAVA_1_8.atLeast(JavaVersion.JAVA_1_7) + " arrays " + Arrays.toString(ArrayUtils.insert(1, new int[] {1, 4}, 2, 3))
                + " " + Arrays.toString(ArrayUtils.removeAllOccurences(new int[] {1, 2, 1, 3}, 1)) + " " + ArrayUtils.toString(ArrayUtils.subarray(new String[] {"a", "b", "c"}, 1, 5)) + " " + Arrays.toString(ArrayUtils.toPrimitive(new Integer[] {7, 8})));
    }

    public static void main(String[] args) throws Exception {
        model();
        versions();
        interpolation();
        lang3();
    }
}
