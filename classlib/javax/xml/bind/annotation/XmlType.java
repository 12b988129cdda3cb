package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.TYPE;

/** Binds a class to a schema type; propOrder orders its element properties. */
@Retention(RUNTIME)
@Target({TYPE})
public @interface XmlType {
    String name() default "##default";

    String[] propOrder() default {""};

    String namespace() default "##default";

    Class factoryClass() default DEFAULT.class;

    /** Stands for the class itself. */
    final class DEFAULT {
    }

    String factoryMethod() default "";
}
