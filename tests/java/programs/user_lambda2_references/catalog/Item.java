package catalog;

import java.util.function.Supplier;

// A catalogue entry whose helpers are meant for subclasses in other packages.
public abstract class Item {
    protected final String sku;
    protected Item(String sku) { this.sku = sku; }

    protected String describe(String prefix) { return prefix + ":" + sku; }
    protected static String normalize(String s) { return s.trim().toLowerCase(); }
    protected int weight() { return sku.length(); }
    protected Supplier<String> label() { return () -> "item " + sku; }
}
