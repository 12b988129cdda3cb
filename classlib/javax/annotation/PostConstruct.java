package javax.annotation;

import static java.lang.annotation.ElementType.METHOD;
import static java.lang.annotation.RetentionPolicy.RUNTIME;

import java.lang.annotation.Documented;
import java.lang.annotation.Retention;
import java.lang.annotation.Target;

/** Marks the method a container calls once an object's dependencies are injected. */
@Documented
@Retention(RUNTIME)
@Target(METHOD)
public @interface PostConstruct {
}
