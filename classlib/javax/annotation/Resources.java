package javax.annotation;

import static java.lang.annotation.ElementType.TYPE;
import static java.lang.annotation.RetentionPolicy.RUNTIME;

import java.lang.annotation.Documented;
import java.lang.annotation.Retention;
import java.lang.annotation.Target;

/** Several resources declared on one class. */
@Documented
@Retention(RUNTIME)
@Target(TYPE)
public @interface Resources {
    Resource[] value();
}
