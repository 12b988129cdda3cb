import java.lang.annotation.Annotation;
import java.lang.annotation.Documented;
import java.lang.annotation.ElementType;
import java.lang.annotation.Inherited;
import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import java.lang.reflect.Method;
import java.util.Arrays;
import javax.annotation.Generated;
import javax.annotation.PostConstruct;
import javax.annotation.PreDestroy;
import javax.annotation.Resource;
import javax.annotation.Resources;

// The common annotations: their meta-annotations and elements with defaults, and what a program
// that uses them reads back through reflection (Generated stays in the source).
@Generated(value = {"tool", "2nd"}, date = "2014-03-18", comments = "none")
@Resources({@Resource(name = "jdbc/main", type = Main.class, authenticationType = Resource.AuthenticationType.APPLICATION,
                      shareable = false, mappedName = "mapped", description = "the database", lookup = "java:comp/db"),
            @Resource(name = "queue")})
public class Main {
    @Resource
    Object plain;

    @Resource(name = "setter")
    void setThing(Object o) {
    }

    @PostConstruct
    void start() {
    }

    @PreDestroy
    void stop() {
    }

    static String meta(Class<? extends Annotation> type) {
        Retention retention = type.getAnnotation(Retention.class);
        Target target = type.getAnnotation(Target.class);
        return type.getName() + " retention=" + (retention == null ? null : retention.value())
            + " target=" + (target == null ? null : Arrays.toString(target.value()))
            + " documented=" + type.isAnnotationPresent(Documented.class)
            + " inherited=" + type.isAnnotationPresent(Inherited.class) + " annotation=" + type.isAnnotation();
    }

    static String elements(Class<? extends Annotation> type) {
        StringBuilder sb = new StringBuilder(type.getSimpleName() + ":");
        Method[] methods = type.getDeclaredMethods();
        Arrays.sort(methods, (a, b) -> a.getName().compareTo(b.getName()));
        for (Method m : methods) {
            Object def = m.getDefaultValue();
            sb.append(' ').append(m.getName()).append('/').append(m.getReturnType().getSimpleName()).append('=')
                .append(def instanceof Object[] ? Arrays.toString((Object[]) def) : def);
        }
        return sb.toString();
    }

    static String describe(Resource r) {
        return r.name() + "|" + r.lookup() + "|" + r.type().getName() + "|" + r.authenticationType() + "|" + r.shareable()
            + "|" + r.mappedName() + "|" + r.description() + "|" + (r.annotationType() == Resource.class);
    }

    public static void main(String[] args) throws Exception {
        for (Class<? extends Annotation> type : Arrays.asList(Generated.class, PostConstruct.class, PreDestroy.class,
                Resource.class, Resources.class)) {
            System.out.println(meta(type));
            System.out.println("  " + elements(type));
        }
        System.out.println(Arrays.toString(Resource.AuthenticationType.values()) + " "
            + Resource.AuthenticationType.valueOf("APPLICATION").ordinal() + " "
            + Resource.AuthenticationType.class.getEnclosingClass().getName() + " "
            + Resource.AuthenticationType.class.getName());

        System.out.println("generated at run time: " + Main.class.getAnnotation(Generated.class));
        Resources resources = Main.class.getAnnotation(Resources.class);
        for (Resource r : resources.value()) {
            System.out.println("class resource " + describe(r));
        }
        System.out.println("field resource " + describe(Main.class.getDeclaredField("plain").getAnnotation(Resource.class)));
        System.out.println("setter resource " + describe(Main.class.getDeclaredMethod("setThing", Object.class).getAnnotation(Resource.class)));
        System.out.println(Main.class.getDeclaredMethod("start").isAnnotationPresent(PostConstruct.class) + " "
            + Main.class.getDeclaredMethod("stop").isAnnotationPresent(PreDestroy.class) + " "
            + Main.class.getDeclaredMethod("start").isAnnotationPresent(PreDestroy.class));
        Resource a = Main.class.getDeclaredField("plain").getAnnotation(Resource.class);
        Resource b = Main.class.getDeclaredMethod("setThing", Object.class).getAnnotation(Resource.class);
        System.out.println(a.equals(b) + " " + a.equals(Main.class.getDeclaredField("plain").getAnnotation(Resource.class))
            + " " + (a.hashCode() == Main.class.getDeclaredField("plain").getAnnotation(Resource.class).hashCode()));
        System.out.println(Arrays.toString(ElementType.values()).contains("TYPE_USE"));
    }
}
