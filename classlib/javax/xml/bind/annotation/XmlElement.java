package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;
import static java.lang.annotation.ElementType.PARAMETER;

/** Binds a property to an element named after it unless a name is given. */
@Retention(RUNTIME)
@Target({FIELD, METHOD, PARAMETER})
public @interface XmlElement {
    String name() default "##default";

    boolean nillable() default false;

    boolean required() default false;

    String namespace() default "##default";

    String defaultValue() default "\u0000";

    Class type() default DEFAULT.class;

    /** Stands for the type of the property itself. */
    final class DEFAULT {
    }
}
