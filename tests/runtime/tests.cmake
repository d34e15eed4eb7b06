velmoran_test(runtime LIBS velmoran_runtime)
