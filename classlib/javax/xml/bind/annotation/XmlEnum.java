package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.TYPE;

/** Binds an enum type; value is the Java type of its lexical values. */
@Retention(RUNTIME)
@Target({TYPE})
public @interface XmlEnum {
    Class<?> value() default String.class;
}
