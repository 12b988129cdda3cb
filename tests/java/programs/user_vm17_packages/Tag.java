package vm17pkg;

import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;

/** A package annotation kept at run time. */
@Retention(RetentionPolicy.RUNTIME)
public @interface Tag {
    String value();
}
