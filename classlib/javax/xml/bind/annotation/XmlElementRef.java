package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;

/** Binds a property to the element that the type of its value declares. */
@Retention(RUNTIME)
@Target({FIELD, METHOD})
public @interface XmlElementRef {
    Class type() default DEFAULT.class;

    String namespace() default "";

    String name() default "##default";

    boolean required() default true;

    /** Stands for the type of the property itself. */
    final class DEFAULT {
    }
}
