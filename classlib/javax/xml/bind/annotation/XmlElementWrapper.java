package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.FIELD;
import static java.lang.annotation.ElementType.METHOD;

/** Wraps the elements of a collection property in one element. */
@Retention(RUNTIME)
@Target({FIELD, METHOD})
public @interface XmlElementWrapper {
    String name() default "##default";

    String namespace() default "##default";

    boolean nillable() default false;

    boolean required() default false;
}
